#include "platform/dispositivo_biometrico_simulado.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <stdexcept>

namespace {

const QString kPrefixoErroSimulado = QStringLiteral("ERRO:");

[[noreturn]] void falhaDispositivoSimulado(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

}  // namespace

TDispositivoBiometricoSimulado::TDispositivoBiometricoSimulado(QString Arquivo) : arquivo_(std::move(Arquivo)) {}

TDispositivoBiometricoSimulado::~TDispositivoBiometricoSimulado() = default;

int TDispositivoBiometricoSimulado::IdDispositivo() const
{
    return 0;
}

int TDispositivoBiometricoSimulado::NumeroDispositivos() const
{
    return 1;
}

QString TDispositivoBiometricoSimulado::NumeroSerie() const
{
    return QStringLiteral("SIMULADO");
}

bool TDispositivoBiometricoSimulado::Aberto() const
{
    return aberto_;
}

bool TDispositivoBiometricoSimulado::Abre()
{
    if (arquivo_.trimmed().isEmpty())
        falhaDispositivoSimulado(QStringLiteral("Arquivo do leitor simulado não configurado."));
    const QFileInfo info(arquivo_);
    if (!info.absoluteDir().exists())
        falhaDispositivoSimulado(QStringLiteral("Pasta do leitor simulado não encontrada: ") + info.absolutePath());
    if (!info.exists()) {
        QFile arquivo(arquivo_);
        if (!arquivo.open(QIODevice::WriteOnly))
            falhaDispositivoSimulado(QStringLiteral("Não foi possível criar o arquivo do leitor simulado: ") +
                                     arquivo.errorString());
    }
    observador_ = std::make_unique<QFileSystemWatcher>(QStringList{arquivo_});
    QObject::connect(observador_.get(), &QFileSystemWatcher::fileChanged, observador_.get(),
                     [this](const QString&) { VerificaDedo(); });
    aberto_ = true;
    return true;
}

void TDispositivoBiometricoSimulado::Fecha()
{
    // A screen may close the device from inside the capture that the watcher
    // reported: the watcher goes once its signal has returned.
    if (observador_) {
        observador_->disconnect();
        observador_.release()->deleteLater();
    }
    aberto_ = false;
}

QString TDispositivoBiometricoSimulado::TemplateCapturado() const
{
    if (!erroCaptura_.isEmpty())
        falhaDispositivoSimulado(erroCaptura_);
    if (!houveCaptura_)
        falhaDispositivoSimulado(QStringLiteral("Nenhuma digital capturada."));
    return capturado_;
}

bool TDispositivoBiometricoSimulado::Compara(const QString& Registrado, const QString& Capturado) const
{
    return !Registrado.trimmed().isEmpty() && Registrado.trimmed() == Capturado.trimmed();
}

void TDispositivoBiometricoSimulado::VerificaDedo()
{
    if (!aberto_)
        return;
    QFile arquivo(arquivo_);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    const QString conteudo = QString::fromUtf8(arquivo.readAll()).trimmed();
    arquivo.close();
    if (conteudo.isEmpty())
        return;
    // The finger is lifted: the same template written again is a new capture.
    QFile::resize(arquivo_, 0);
    houveCaptura_ = true;
    if (conteudo.startsWith(kPrefixoErroSimulado)) {
        erroCaptura_ = conteudo.mid(kPrefixoErroSimulado.size()).trimmed();
        if (erroCaptura_.isEmpty())
            erroCaptura_ = QStringLiteral("Falha na captura.");
        capturado_.clear();
    } else {
        erroCaptura_.clear();
        capturado_ = conteudo;
    }
    if (AoCapturar)
        AoCapturar();
}
