#include "userdata/JpegFile.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace nokra {
namespace {

// The library's standard error manager, except that a fatal error returns
// here (with the library's formatted message) instead of ending the program.
struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->escape, 1);
}

jpeg_error_mgr* UseErrorManager(ErrorManager& manager)
{
    jpeg_std_error(&manager.standard);
    manager.standard.error_exit = OnFatalError;
    manager.message[0] = 0;
    return &manager.standard;
}

// A progressive picture may hold any number of scans, each a pass over the
// whole picture; a real one has about ten. The decoder stops after this
// many (the library has no setting for it, so its progress monitor counts),
// and once the time it may take is up.
constexpr int kMostScans = 100;

struct DecodeLimits {
    jpeg_progress_mgr standard; // first: the library sees only this
    std::chrono::steady_clock::time_point deadline;
    std::chrono::milliseconds budget;
};

// Leaves the library through the error manager's escape. Nothing with a
// destructor may be alive here: longjmp skips destructors, so the message is
// written into the manager's own buffer with plain C formatting.
[[noreturn]] void StopDecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void OnProgress(j_common_ptr info)
{
    if (!info->is_decompressor)
        return;
    const auto* limits = reinterpret_cast<const DecodeLimits*>(info->progress);
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) {
        std::snprintf(manager->message, sizeof manager->message, "The picture has more than %d scans", kMostScans);
        StopDecoding(info);
    }
    if (std::chrono::steady_clock::now() > limits->deadline) {
        std::snprintf(manager->message, sizeof manager->message, "The picture takes longer than %lld ms to decode",
                      static_cast<long long>(limits->budget.count()));
        StopDecoding(info);
    }
}

} // namespace

QByteArray EncodeJpeg(const QImage& image, QString& error)
{
    error.clear();
    if (image.isNull()) {
        error = QStringLiteral("No picture to write");
        return {};
    }
    // Rows blue first, three bytes a pixel, as the library takes them with
    // JCS_EXT_BGR: no reordering per row.
    const QImage rows = image.convertToFormat(QImage::Format_BGR888);
    jpeg_compress_struct info{};
    ErrorManager manager;
    info.err = UseErrorManager(manager);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(manager.escape) != 0) {
        error = QString::fromLocal8Bit(manager.message);
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rows.width());
    info.image_height = static_cast<JDIMENSION>(rows.height());
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return file;
}

QImage DecodeJpeg(const QByteArray& data, QString& error, std::chrono::milliseconds budget)
{
    error.clear();
    jpeg_decompress_struct info{};
    ErrorManager manager;
    info.err = UseErrorManager(manager);
    DecodeLimits limits{{}, std::chrono::steady_clock::now() + budget, budget};
    limits.standard.progress_monitor = OnProgress;
    // Declared before setjmp: the escape must not skip its construction.
    QImage picture;
    if (setjmp(manager.escape) != 0) {
        error = QString::fromLocal8Bit(manager.message);
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    info.progress = &limits.standard;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Colour and grey pictures alike become blue-green-red-pad rows.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    if (static_cast<qint64>(info.output_width) * info.output_height > kLargestPicturePixels) {
        error = QStringLiteral("The picture is too large (%1 × %2)").arg(info.output_width).arg(info.output_height);
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_start_decompress(&info);
    picture = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (picture.isNull()) {
        error = QStringLiteral("Not enough memory for the picture");
        jpeg_destroy_decompress(&info);
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

QImage LoadJpegPicture(const QString& path, QString& error)
{
    error.clear();
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return DecodeJpeg(file.readAll(), error);
}

} // namespace nokra
