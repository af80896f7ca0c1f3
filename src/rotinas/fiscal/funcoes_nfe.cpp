/*
 * Decides whether a billing screen has to deal with NF-e still waiting in contingency, and runs
 * the refresh of the certificate chain. ValidarNFeContingenciaPendente is the full path: it asks
 * UtilizaNFe, then ParametrosNFeInformados, and only then VerificarNFeContingencia, whose 0, 1 or
 * 2 goes back unchanged. No state is kept between calls; the parameters are looked up again on the
 * connection given. The certificate routine stands apart and receives its two steps as callbacks.
 */
#include "rotinas/fiscal/funcoes_nfe.h"

#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/consultas_fiscais.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>

bool TFuncoesNFe::UtilizaNFe(TSQLConnection* Conexao)
{
    const auto parametros = TParametrosBO::NovaInstancia(Conexao);
    // The table is tested first, so a database without it answers false before any row is asked
    // for.
    if (!parametros->ExisteParanfe())
        return false;
    const QString filial = sessaoAtual::codigoFilial();
    return !parametros->BuscaParanfe(filial)->GetTipoambiente().isEmpty();
}

bool TFuncoesNFe::UtilizaNFSe(TSQLConnection* Conexao)
{
    const auto parametros = TParametrosBO::NovaInstancia(Conexao);
    if (!parametros->ExisteParanfse())
        return false;
    const auto paranfse = parametros->BuscaParanfse();
    return paranfse && !paranfse->GetTipoambiente().isEmpty();
}

bool TFuncoesNFe::ParametrosNFeInformados(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const auto paranfe = TParametrosBO::NovaInstancia(Conexao)->BuscaParanfe(CodEmpresa);
    return !paranfe->GetPortalfiscal().isEmpty() && !paranfe->GetVersaoprocdistxml().isEmpty();
}

int TFuncoesNFe::VerificarNFeContingencia(TSQLConnection* Conexao, QObject* Form)
{
    const std::optional<QDateTime> contingencia = TConsultasFiscais::EmissaoNFeContingencia(Conexao);
    if (!contingencia)
        return 0;
    const QDateTime emissao = *contingencia;
    const QDateTime hoje(relogio::hoje(), QTime(0, 0));
    // Midnight is the limit: a note issued today at 00:00 or later returns 0, while one from
    // yesterday at 23:59 goes on to the notice.
    if (emissao >= hoje)
        return 0;

    // Form is optional; without it the check runs the same and only the caption notice is left
    // out.
    if (Form) {
        const QString titulo = Form->property("windowTitle").toString().trimmed();
        Form->setProperty("windowTitle", titulo + QStringLiteral(" - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"));
    }

    // Counts whole 24-hour periods up to today's midnight, dropping the rest. With today 10 May, a
    // note of 7 May 00:00 gives 3 and enters the branch below; one of 7 May 08:00 is 64 hours old,
    // gives 2 and gets the plain question at the end.
    const qint64 diasInteiros = emissao.secsTo(hoje) / 86400;
    if (diasInteiros > 2) {
        const auto transmissao =
            TParametrosBO::NovaInstancia(Conexao)->BuscaParaDiv(QStringLiteral("TRANSMISSAONFECONTIGENCIA"));
        // A key without a row reads with an empty key.
        if (transmissao->GetId_Descricao().isEmpty())
            return 0;
        // A value other than zero leaves the choice to the user (1 or 0); zero only warns and
        // returns 2, with no way to decline.
        if (transmissao->GetCampoInteger() != 0)
            return TMessageUtil::Confirmar(QStringLiteral(
                       "Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\n"
                       "Deseja abrir a rotina de transmissão de NF-e em contingência para realizar a transmissão?"))
                       ? 1
                       : 0;
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\n"
            "A rotina de transmissão de NF-e em contingência será aberta para realizar a transmissão."));
        return 2;
    }
    return TMessageUtil::Confirmar(QStringLiteral(
               "Existe NF-e em contingência que não foi transmitida.\r\n"
               "Deseja abrir a rotina de transmissão de NF-e em contingência para realizar a transmissão?"))
               ? 1
               : 0;
}

int TFuncoesNFe::ValidarNFeContingenciaPendente(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Form)
{
    if (!UtilizaNFe(Conexao))
        return 0;
    // Checks the company passed in, while UtilizaNFe looked at the logged branch. Incomplete
    // parameters also return 0, so the caller sees the same result as when nothing is pending.
    if (!ParametrosNFeInformados(Conexao, CodEmpresa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal e/ou versão de distribuição do "
            "XML.\rFavor entrar em contato com a QVD Informática."));
        return 0;
    }
    return VerificarNFeContingencia(Conexao, Form);
}

void TFuncoesNFe::AtualizarCadeiaCertificado(const std::function<QString()>& Caminho,
                                             const std::function<void()>& Atualizar)
{
    // Swallows its own failures because it is also called from the handler below, where an
    // exception from the log would escape to the caller.
    const auto registra = [](const QString& Observacao) {
        try {
            PGravaMovLog(QStringLiteral("INTEGRADOR_WEB"), sessaoAtual::codigoFilial(), QStringLiteral("X"), Observacao);
        } catch (const std::exception&) {
        }
    };
    try {
        // A path of blanks counts as not found: the miss is recorded with the computer's name and
        // Atualizar is not called.
        if (Caminho().trimmed().isEmpty())
            registra(QStringLiteral("Falha ao localizar arquivo certutil.exe na maquina - ")
                     + sessaoAtual::nomeComputador());
        else
            Atualizar();
    } catch (const std::exception&) {
        registra(QStringLiteral("Falha ao atualizar a cadeia de certificado - Parâmetros NFe"));
    }
}
