#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"

#include "core/datas/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/campo_util.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "params/gerais/paradivemp.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"

#include <initializer_list>
#include <utility>

namespace {

using ValoresDav = std::initializer_list<std::pair<const char*, QString>>;

// Opens Texto on the connection with each value, trimmed, bound to its
// parameter.
std::unique_ptr<TSQLQuery> abrirConsultaDav(TSQLConnection* Conexao, const QString& Texto, ValoresDav Valores)
{
    auto q = TVerificaUtilizacaoDoDAV::CriaQuery(Conexao, Texto);
    for (const auto& [nome, valor] : Valores)
        q->ParamByName(QLatin1String(nome)).SetAsString(valor.trimmed());
    q->Open();
    return q;
}

bool existeLinhaDav(TSQLConnection* Conexao, const QString& Texto, ValoresDav Valores)
{
    return !abrirConsultaDav(Conexao, Texto, Valores)->Eof();
}

bool usaDav(const QString& Codempresa)
{
    return TParametrosBO::getInstancia()->RetornaParaDivEmp(Codempresa, QStringLiteral("UTILIZADAV"))->GetCampoInteger()
           == 1;
}

// Runs a check; a failure is raised again as Prefixo + its text.
template <class F>
bool verificarDav(const QString& Prefixo, F Corpo)
{
    try {
        return Corpo();
    } catch (const std::exception& e) {
        db::RelancarComMensagem(Prefixo + MensagemDe(e), e);
    }
}

const QString kPrefixoVerificacao = QStringLiteral("\r");
const QString kPrefixoImportado = QStringLiteral("Erro ao validar se o documento já foi importado:\r\n");

}  // namespace

std::unique_ptr<TSQLQuery> TVerificaUtilizacaoDoDAV::CriaQuery(TSQLConnection* Conexao, const QString& SQL)
{
    return TCampoUtil::CriarQuery(Conexao, SQL);
}

int TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao()
{
    const std::shared_ptr<const TParamecf> paramecf = TParametrosBO::getInstancia()->RetornaParamecf();
    const bool paf = paramecf && paramecf->GetUtilizapafecf() == QLatin1String("S");
    const bool dav = usaDav(ValoresLogin().FilialLogada);
    return dav ? (paf ? 3 : 2) : (paf ? 1 : 0);
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVImportado(TSQLConnection* Conexao, const QString& Codempresa,
                                                    bool VerificaFaturados, const QString& Codcliente,
                                                    const QString& Codpedido)
{
    return VerificaNotaDAV(Conexao, Codempresa, Codpedido) || VerificaCupomDAV(Conexao, Codempresa, Codcliente, Codpedido)
           || VerificaDAVImportadoEmNota(Conexao, Codempresa, Codpedido)
           || VerificaDAVImpressoECF(Conexao, Codempresa, Codpedido)
           || (VerificaFaturados
               && (VerificaOrcamentoFaturado(Conexao, Codempresa, Codcliente, true, Codpedido)
                   || VerificaDAVFaturadoEmOutroDAV(Conexao, Codempresa, true, Codpedido)));
}

bool TVerificaUtilizacaoDoDAV::VerificaNotaDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                               const QString& Codpedido)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        // Older databases do not record on the invoice the DAV it came from.
        if (!TCampoUtil::ExisteCampo(Conexao, QStringLiteral("NFSAIDC"), QStringLiteral("CODEMPRESADAV")))
            return false;
        const auto q = abrirConsultaDav(Conexao,
                                        QStringLiteral("SELECT COUNT(*) AS QTD FROM NFSAIDC WHERE CODEMPRESADAV = "
                                                       ":CODEMPRESA AND CODPEDIDODAV = :CODPEDIDO"),
                                        {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
        return q->FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaCupomDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                const QString& Codcliente, const QString& Coddav)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        const auto cupons = abrirConsultaDav(
            Conexao,
            QStringLiteral("SELECT PDV, CUPOM, COUNT(*) AS QTD FROM ENCERRA WHERE CODDAV = :CODDAV AND "
                           "CODEMPRESADAV = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE GROUP BY PDV, CUPOM"),
            {{"CODDAV", Coddav}, {"CODEMPRESA", Codempresa}, {"CODCLIENTE", Codcliente}});
        if (cupons->Eof())
            return false;
        if (!usaDav(Codempresa.trimmed()))
            return true;
        // With DAVs, a coupon consumes the DAV only when its order came from
        // a billed DAV.
        for (; !cupons->Eof(); cupons->Next()) {
            const QString codigo = cupons->FieldByName(QStringLiteral("PDV")).AsString().mid(2, 4)
                                   + cupons->FieldByName(QStringLiteral("CUPOM")).AsString();
            const auto pedido = abrirConsultaDav(
                Conexao,
                QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC "
                               "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '56' AND CODPEDIDO = :CODPEDIDO"),
                {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", codigo}});
            if (pedido->Eof())
                continue;
            const QString importado = pedido->FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString();
            if (importado.trimmed().isEmpty())
                continue;
            QString empresaImportada = pedido->FieldByName(QStringLiteral("CODEMPRESAIMPORTADO")).AsString();
            if (empresaImportada.trimmed().isEmpty())
                empresaImportada = Codempresa;
            const auto origem = abrirConsultaDav(
                Conexao,
                QStringLiteral("SELECT TIPODAV FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                               ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                {{"CODEMPRESA", empresaImportada},
                 {"TIPOPEDIDO", pedido->FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString()},
                 {"CODPEDIDO", importado}});
            if (origem->FieldByName(QStringLiteral("TIPODAV")).AsString().trimmed() == QLatin1String("F"))
                return true;
        }
        return false;
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVImportadoEmNota(TSQLConnection* Conexao, const QString& Codempresa,
                                                          const QString& Codpedido)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        return existeLinhaDav(Conexao,
                              QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND "
                                             "CODEMPRESAIMPORTADO = :CODEMPRESA AND CODPEDIDOIMPORTADO = :CODPEDIDO "
                                             "AND TIPOPEDIDOIMPORTADO = '55'"),
                              {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVImpressoECF(TSQLConnection* Conexao, const QString& Codempresa,
                                                      const QString& Codpedido)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        return existeLinhaDav(Conexao,
                              QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
                                             "TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO AND "
                                             "TRIM(COALESCE(COODAVIMPFISCAL, '')) <> ''"),
                              {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaOrcamentoFaturado(TSQLConnection* Conexao, const QString& Codempresa,
                                                         const QString& Codcliente, bool Verifica,
                                                         const QString& Codpedido)
{
    return verificarDav(kPrefixoImportado, [&] {
        if (!Verifica || Codempresa.trimmed().isEmpty() || Codcliente.trimmed().isEmpty()
            || Codpedido.trimmed().isEmpty())
            return false;
        return existeLinhaDav(Conexao,
                              QStringLiteral("SELECT FIRST 1 P.CODPEDIDO FROM PEDIDOC P JOIN NFSAIDC N ON "
                                             "N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO AND "
                                             "N.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESAORC = :CODEMPRESA AND "
                                             "P.CODORC = :CODORC AND P.CODCLIENTE = :CODCLIENTE"),
                              {{"CODEMPRESA", Codempresa}, {"CODORC", Codpedido}, {"CODCLIENTE", Codcliente}});
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVFaturadoEmOutroDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                             bool Verifica, const QString& Codpedido)
{
    return verificarDav(kPrefixoImportado, [&] {
        if (!Verifica)
            return false;
        return existeLinhaDav(Conexao,
                              QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55' AND "
                                             "FATURADO = 'S' AND CODEMPRESAIMPORTADO = :CODEMPRESA AND "
                                             "TIPOPEDIDOIMPORTADO = '55' AND CODPEDIDOIMPORTADO = :CODPEDIDO"),
                              {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVValido(TSQLConnection* Conexao, const QString& Codempresa,
                                                 bool VerificaValidade, const QString& Codpedido,
                                                 const QString& Tipopedido)
{
    if (Codempresa.trimmed().isEmpty() || Codpedido.trimmed().isEmpty()
        || !TCampoUtil::ExisteCampo(Conexao, QStringLiteral("PEDIDOC"), QStringLiteral("TIPODAV")))
        return false;
    const auto q = abrirConsultaDav(
        Conexao,
        QStringLiteral("SELECT CODPEDIDO, DTVALIDADEDOCTO FROM PEDIDOC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = "
                       ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND COALESCE(NULLIF(TRIM(TIPODAV), ''), ' ') IN "
                       "('D', 'P', 'F')"),
        {{"CODPEDIDO", Codpedido}, {"CODEMPRESA", Codempresa}, {"TIPOPEDIDO", Tipopedido}});
    if (q->Eof())
        return false;
    if (!VerificaValidade)
        return true;
    // A header without a validity date has expired, as a zero date would.
    const QDateTime validade = q->FieldByName(QStringLiteral("DTVALIDADEDOCTO")).AsDateTime();
    return validade.isValid() && relogio::hoje() <= validade.date();
}

bool TVerificaUtilizacaoDoDAV::VerificaNotaDeDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                 const QString& Codpedido)
{
    if (Codempresa.trimmed().isEmpty() || Codpedido.trimmed().isEmpty())
        return false;
    const auto q = abrirConsultaDav(
        Conexao,
        QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                       "TIPOPEDIDO = '51' AND CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA"),
        {{"CODPEDIDO", Codpedido}, {"CODEMPRESA", Codempresa}});
    if (q->Eof())
        return false;
    return VerificaDAVValido(Conexao, q->FieldByName(QStringLiteral("CODEMPRESAIMPORTADO")).AsString(), false,
                             q->FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString(),
                             q->FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString());
}

int RetornaQuantidadeCasasDecimais(const QString& Texto)
{
    const int ponto = Texto.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : int(Texto.size() - ponto - 1);
}
