/*
 * Supplies what the cancellation steps share: logging, the refusal that aborts a step, forgiving
 * reads of parameter tables, and searches for invoice headers and credits. The two searches turn
 * their non-empty keys into a bound condition through one helper, then hand it to a DAO; invoices
 * are read on ConexaoNF, credits and parameters on Conexao, so both pointers must be set
 * beforehand. Parameter reads swallow errors and give empty text, while the searches let them
 * reach the caller.
 */
#include "sales/billingcancel/contexto_cancela_fatur.h"

#include "sales/billingcancel/banco_cancela_fatur.h"
#include "sales/billingcancel/caixa_cancela_fatur.h"
#include "sales/billingcancel/checagens_cancela_fatur.h"
#include "sales/billingcancel/creditos_cancela_fatur.h"
#include "sales/billingcancel/dav_cancela_fatur.h"
#include "sales/billingcancel/entrega_cancela_fatur.h"
#include "sales/billingcancel/estoque_cancela_fatur.h"
#include "sales/billingcancel/listas_cancela_fatur.h"
#include "sales/billingcancel/lotes_cancela_fatur.h"
#include "sales/billingcancel/nfe_cancela_fatur.h"
#include "sales/billingcancel/nfse_cancela_fatur.h"
#include "sales/billingcancel/notas_cancela_fatur.h"
#include "sales/billingcancel/numeracao_cancela_fatur.h"
#include "sales/billingcancel/passos_cancela_fatur.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"
#include "sales/billingcancel/reservas_cancela_fatur.h"

#include "access/usuarios/cadusua.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/log/log_arquivo.h"
#include "core/negocio/auditoria.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "params/dao_parametros.h"
#include "params/parametros_bo.h"
#include "core/sessao/sessao_atual.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"

// Defaulted here and not in the header because destroying the unique_ptr members needs the
// complete step and row types, which only the includes above provide. Members are destroyed in
// reverse order of declaration, so the steps go before the rows and lists they share.
TContextoCancelaFatur::TContextoCancelaFatur() = default;
TContextoCancelaFatur::~TContextoCancelaFatur() = default;

void TContextoCancelaFatur::Log(const QString& Texto) const
{
    GetLogArquivo()->Info(RemetenteLog("TCancelaFatur"), Texto);
}

void TContextoCancelaFatur::Recusa(const QString& Texto)
{
    // Set before the throw, since whoever catches the exception relies on it to choose how the
    // text is shown. It stays 1 afterwards; nothing here sets it back.
    ModoErro = 1;
    throw Exception(Texto);
}

namespace {

// One "COLUMN = :COLUMN" per non-empty value, joined by AND.
TCondicaoSQL condicaoDasChaves(const QList<QPair<QString, QString>>& Chaves)
{
    TCondicaoSQL c;
    QStringList partes;
    for (const auto& [coluna, valor] : Chaves) {
        // An empty value means "not given": the key is left out, which widens the search instead
        // of matching blank columns.
        if (valor.isEmpty())
            continue;
        // Both %1 marks take the column name, so CODEMPRESA "01", NUMNF "" and SERIE "1" give
        // "CODEMPRESA = :CODEMPRESA AND SERIE = :SERIE" with two parameters. Names go into the
        // text itself and must be fixed column names; only values are bound.
        partes << QStringLiteral("%1 = :%1").arg(coluna);
        c.Parametros.append({coluna, valor});
    }
    c.Texto = partes.join(QStringLiteral(" AND "));
    return c;
}

}  // namespace

QString TContextoCancelaFatur::PRetornaCampo(const QString& Tabela, const QString& Campo,
                                             const TCondicaoSQL& Condicao) const
{
    // A failed read and a blank value both come back as empty text, so callers cannot tell them
    // apart and need a sensible default for empty.
    try {
        return TParametrosBO::get(Conexao)->RetornaCampo(Tabela, Campo, Condicao);
    } catch (const std::exception&) {
        return {};
    }
}

QString TContextoCancelaFatur::PRetornaCampoFilial(const QString& Tabela, const QString& Campo,
                                                   const QString& Empresa) const
{
    QString filial = Empresa;
    // The session is consulted only when no branch was passed. If it cannot give one, the answer
    // is empty text and no query is run.
    if (filial.isEmpty()) {
        try {
            filial = sessaoAtual::codigoFilial();
        } catch (const std::exception&) {
            return {};
        }
    }
    return PRetornaCampo(Tabela, Campo, parametros::DaFilial(filial));
}

std::shared_ptr<TColNfsaidc> TContextoCancelaFatur::FAbreNfSaidC(const QString& Empresa, const QString& Tipo,
                                                                 const QString& Pedido, const QString& Nota,
                                                                 const QString& SerieNota,
                                                                 const QString& Cancelado) const
{
    TCondicaoSQL c = condicaoDasChaves({{QStringLiteral("CODEMPRESA"), Empresa},
                                        {QStringLiteral("TIPOPEDIDO"), Tipo},
                                        {QStringLiteral("CODPEDIDO"), Pedido},
                                        {QStringLiteral("NUMNF"), Nota},
                                        {QStringLiteral("SERIE"), SerieNota}});
    QString filtro;
    // This test comes first and overrides Cancelado: with UsaNFe on and Tipo "51", even a request
    // for "S" searches for not-cancelled invoices. For other types, a Cancelado that is neither
    // "N" nor "S" leaves both kinds in the result.
    if (UsaNFe && Tipo == u"51")
        filtro = QStringLiteral("CANCELADO = 'N'");
    else if (Cancelado == u"N")
        filtro = QStringLiteral("CANCELADO = 'N'");
    else if (Cancelado == u"S")
        filtro = QStringLiteral("CANCELADO = 'S'");
    // With no keys given, the filter stands alone; joining it regardless would leave a leading AND
    // and invalid SQL.
    if (!filtro.isEmpty())
        c.Texto = c.Texto.isEmpty() ? filtro : c.Texto + QStringLiteral(" AND ") + filtro;
    std::shared_ptr<TColNfsaidc> notas = TNfsaidcDao(ConexaoNF).RetornaNotas(c, false);
    // An empty collection is turned into nullptr, so a non-null result holds at least one invoice
    // and callers need only the null test.
    if (!notas || notas->Count() == 0)
        return nullptr;
    return notas;
}

std::unique_ptr<TColCreditos> TContextoCancelaFatur::FAbreCreditos(const QString& Empresa,
                                                                   const QString& TipoDocumento,
                                                                   const QString& Documento, const QString& Cliente,
                                                                   const QString& TipoRegistro,
                                                                   const QString& TipoDocumentoBaixa,
                                                                   const QString& DocumentoBaixa) const
{
    // The first document pair names the credit's own document, the BAIXA pair the one in the
    // TIPODOCUMENTOBAIXA and DOCUMENTOBAIXA columns; callers fill whichever side they search by
    // and leave the other empty.
    const TCondicaoSQL c = condicaoDasChaves({{QStringLiteral("CODEMPRESA"), Empresa},
                                              {QStringLiteral("TIPODOCUMENTO"), TipoDocumento},
                                              {QStringLiteral("DOCUMENTO"), Documento},
                                              {QStringLiteral("CODCLIENTE"), Cliente},
                                              {QStringLiteral("TIPOREGISTRO"), TipoRegistro},
                                              {QStringLiteral("TIPODOCUMENTOBAIXA"), TipoDocumentoBaixa},
                                              {QStringLiteral("DOCUMENTOBAIXA"), DocumentoBaixa}});
    std::unique_ptr<TColCreditos> creditos = TCreditosDaoImpl(Conexao).RetornarLista(c);
    // Same convention as FAbreNfSaidC, but here the caller becomes the sole owner of the returned
    // collection.
    if (!creditos || creditos->Count() == 0)
        return nullptr;
    return creditos;
}
