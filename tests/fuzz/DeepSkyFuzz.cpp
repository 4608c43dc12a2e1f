// The deep catalogue reader (nokradeep.dat) and a read of the whole sky
// from what it accepts.
#include "FuzzTarget.h"
#include "catalogue/DeepCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nokra::DeepCatalogue deep;
    QString error;
    if (!deep.Load(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), error))
        return 0;
    double sum = 0;
    deep.ForEachStar({10.0, 20.0, 90.0}, 99.0, [&](int, const nokra::DeepStar& star) { sum += star.mag; });
    deep.ForEachObject({200.0, -80.0, 30.0}, 99.0, true,
                       [&](int, const nokra::DeepObject& object) { sum += object.designation.size(); });
    return sum > 1e300 ? 1 : 0;
}
