/*
 * Holds the answers of city generators that have no issue or cancellation yet, plus the MOC wait
 * for a batch the city is still processing. That wait polls through the inherited consultations
 * and learns the outcome from the database, where LOTENFSE carries the status and COMPLNFSE the
 * error list.
 */
#include "nfse/engine/gera_xml_nfse_cidades.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "nfse/engine/espera_nfse.h"
#include "nfse/engine/funcoes_nfse.h"

void TClassGeraXMLNFSeNaoImplementada::ProcessarEmissao() { registroDetalhe::naoImplementada(); }

void TClassGeraXMLNFSeNaoImplementada::GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&,
                                                               const QString&)
{
    registroDetalhe::naoImplementada();
}

// Overrides the standard city's issue, which MOC would otherwise inherit and run.
void TClassGeraXMLNFSeMOC::ProcessarEmissao() { registroDetalhe::naoImplementada(); }

void TClassGeraXMLNFSeMOC::GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&, const QString&)
{
    registroDetalhe::naoImplementada();
}

void TClassGeraXMLNFSeMOC::AguardaProcessamentoLote(int Lote)
{
    // Reads the first field of the batch's first row, or an empty string without a row. The SQL
    // passed in must contain both parameters, PCODEMPRESA and PLOTE.
    const auto campoDoLote = [&](const QString& Sql) {
        TSQLQuery q(Conexao);
        q.SQL() << Sql;
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
        q.Open();
        const QString valor = q.IsEmpty() ? QString() : q.Fields(0).AsString();
        q.Close();
        return valor;
    };
    int status = 0;
    // The pause comes before each consultation, so eleven attempts wait at least 220 seconds. A
    // missing row or a non-numeric status converts to 0 and counts as still pending.
    for (int tentativa = 1; tentativa <= 11 && status < 3; ++tentativa) {
        PMostraProgressoNFSE();
        PMensagemProgressoNFSE(QStringLiteral("Aguardando prefeitura processar lote %1\r(%2a tentativa)")
                                   .arg(Lote)
                                   .arg(tentativa));
        PAguardaNFSe(20000);
        GerarXMLConsultaSituacao(Lote);
        status = campoDoLote(QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                            "LOTE = :PLOTE"))
                     .toInt();
    }
    // Closed before the outcome is handled, so the progress window is gone when the error or the
    // message appears.
    PFechaProgressoNFSE();
    if (status == 3)
        throw Exception(campoDoLote(
            QStringLiteral("SELECT LISTAERROS FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE")));
    if (status == 4) {
        GerarXMLConsultaLote(Lote);
        return;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\rDentro "
                                                   "de alguns minutos, consulte o lote %1, através da opção Status "
                                                   "NFS-e.")
                                        .arg(Lote),
                                    nullptr, QStringLiteral("Informação"));
}
