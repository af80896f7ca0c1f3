/*
 * Stores and looks up a branch's signing certificate through one TNfecertDao held by the single
 * object. RetornaCertificado, and VerificaCertificadoA3 through it, fall back from the workstation
 * to the branch alone; the serial number lookup does not. Database failures are rethrown with a
 * line naming the operation, followed by the cause.
 */
#include "model/fiscal/certificado/certificado_digital_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/certificado/nfecert_dao.h"

namespace {

std::unique_ptr<TCertificadoDigitalBO>& instanciaCertificadoDigital()
{
    static std::unique_ptr<TCertificadoDigitalBO> i;
    return i;
}

}  // namespace

TCertificadoDigitalBO* TCertificadoDigitalBO::getInstancia()
{
    if (!instanciaCertificadoDigital())
        instanciaCertificadoDigital().reset(new TCertificadoDigitalBO());
    return instanciaCertificadoDigital().get();
}

void TCertificadoDigitalBO::destruirInstancia()
{
    instanciaCertificadoDigital().reset();
}

// The connection is taken once, here; a different one from GetConexao is picked up only after
// destruirInstancia and a new getInstancia.
TCertificadoDigitalBO::TCertificadoDigitalBO()
    : dao_(std::make_unique<TNfecertDao>(TConexao::getInstancia()->GetConexao()))
{
}

// Defined here because the header only declares TNfecertDao, and unique_ptr needs the full type to
// delete it.
TCertificadoDigitalBO::~TCertificadoDigitalBO() = default;

bool TCertificadoDigitalBO::GravaCertificado(const TNfecert* Certificado)
{
    if (!Certificado)
        return true;
    try {
        // Busca is asked and not RetornaCertificado, whose fallback could find another
        // workstation's row and turn a needed insert into an update.
        if (dao_->Busca(Certificado->GetCodempresa(), Certificado->GetSerialHD()))
            return dao_->Atualizar(*Certificado);
        return dao_->Inserir(*Certificado);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível gravar os dados do certificado pelo seguinte motivo:\r")
                        + MensagemDe(e));
    }
}

std::unique_ptr<TNfecert> TCertificadoDigitalBO::RetornaCertificado(const QString& Codempresa,
                                                                    const QString& SerialHD)
{
    if (Codempresa.isEmpty())
        return nullptr;
    try {
        if (auto certificado = dao_->Busca(Codempresa, SerialHD))
            return certificado;
        return dao_->BuscaPorFilial(Codempresa);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao buscar os dados do certificado digital.\r") + MensagemDe(e));
    }
}

bool TCertificadoDigitalBO::VerificaCertificadoA3(const QString& Codempresa, const QString& SerialHD)
{
    if (Codempresa.isEmpty())
        return false;
    try {
        // A failure in here already carries RetornaCertificado's text, so the final message names
        // both steps. No row found answers false, just like a certificate that is not A3.
        const auto certificado = RetornaCertificado(Codempresa, SerialHD);
        return certificado && certificado->GetCertificadoA3() == QLatin1String("S");
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível verificar tipo do certificado digital.\r") + MensagemDe(e));
    }
}

void TCertificadoDigitalBO::RetornaSerieCertificado(const QString& Codempresa, const QString& SerialHD,
                                                    QString& Serie)
{
    // Cleared first, so that a blank branch cannot leave the caller's old number in place.
    Serie.clear();
    if (Codempresa.trimmed().isEmpty())
        return;
    try {
        dao_->RetornaSerieCertificado(Codempresa, SerialHD, Serie);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao buscar o número de série certificado digital.\r") + MensagemDe(e));
    }
}
