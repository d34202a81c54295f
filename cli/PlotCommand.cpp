#include "cli/PlotCommand.h"

#include "cli/OverviewPicture.h"
#include "cli/PoolOutput.h"
#include "cli/RunReport.h"
#include "pool/LastRun.h"
#include "pool/PoolColumns.h"
#include "pool/PoolInput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// Text needs a QGuiApplication; the offscreen platform needs no display.
std::unique_ptr<QGuiApplication> guiApplication()
{
    // Null means that an application already exists, and the drawing uses that one.
    if (QGuiApplication::instance())
        return nullptr;
    // QGuiApplication keeps referring to argc and argv for as long as it lives and may change
    // them, so they are static and writable.
    static int argc = 3;
    static char name[] = "quorvane-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The picture as the bytes of an SVG or a PNG file, by the path's extension.
QByteArray pictureBytes(const QString& path, const OverviewPicture& picture, const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The comparison ignores case, so .SVG counts too. Any other extension gives a PNG, which
    // relies on the check of the -o option having let just these two through.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(OverviewPicture::width, OverviewPicture::height));
        // The view box equals the size, so one unit of the picture is one unit of the SVG.
        svg.setViewBox(QRect(0, 0, OverviewPicture::width, OverviewPicture::height));
        svg.setTitle(title);
        picture.paint(svg);
        // The painter inside paint has ended by now, which is what writes the closing part of the
        // SVG; read earlier, the buffer would be incomplete.
        return buffer.data();
    }
    QImage image(OverviewPicture::width * 2, OverviewPicture::height * 2, QImage::Format_RGB32);
    // With a ratio of 2 the painter still works in 960 by 620 units while the image has 1920 by
    // 1240 pixels, so text and lines gain detail instead of shrinking into a corner.
    image.setDevicePixelRatio(2.0);
    picture.paint(image);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

PlotCommand::PlotCommand(CLI::App& app)
    : CliCommand(app, "plot", "Draw the pool overview's histograms as an SVG or PNG picture"),
      m_inputOptions(*m_pCommand)
{
    m_pCommand->footer("The histograms of GC content and Tm (under a pool file's Tm conditions, or the defaults for "
                       "other files) and of the longest hairpin stem, palindrome, most stable dimer and RC repeat, "
                       "with the GC and Tm bounds of the pool's last generated sequence as dashed lines. A PNG is "
                       "drawn at twice its size for sharp printing. No display is needed.\nExit status: 0 "
                       "written, 1 a file that cannot be read or written, 2 usage.");
    InputOptions::addInputFile(*m_pCommand, "POOL", m_strPool);
    m_pCommand->add_option("-o,--output", m_strOutput, "The picture: .svg or .png")
        ->required()
        ->check([](const std::string& path) {
            // Runs while the command line is parsed, so a wrong extension is refused before the
            // pool is read.
            const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
            return suffix == QLatin1String("svg") || suffix == QLatin1String("png")
                       ? std::string()
                       : std::string("the picture's name must end in .svg or .png");
        });
}

int PlotCommand::run(std::istream&, std::ostream&, std::ostream& err)
{
    if (PoolOutput::replaces(m_strOutput, m_strPool))
        return RunReport::usage(err, "plot", "the picture " + m_strOutput + " is the pool; name another file");
    PoolInput input;
    try {
        input = PoolInput::read(m_strPool, m_inputOptions.rule());
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "plot", error.what());
    }
    for (const std::string& warning : input.warnings)
        RunReport::warn(err, "plot", warning);
    const auto application = guiApplication();
    const PoolColumns columns(input.pool, input.conditions.value_or(TmConditions{}));
    const PoolHistograms histograms(columns);
    const SYSDNAGenParameters* record = lastGeneratedRecord(input.records);
    const QString title = QStringLiteral("%1: %2 sequences")
                              .arg(QFileInfo(QString::fromStdString(m_strPool)).fileName())
                              .arg(input.pool.size());
    const OverviewPicture picture(histograms, record ? record->constraints() : GenerationConstraints{}, title);
    const QByteArray bytes = pictureBytes(QString::fromStdString(m_strOutput), picture, title);
    try {
        PoolOutput::writeFile(m_strOutput, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "plot", error.what());
    }
    return ExitStatus::kSuccess;
}
