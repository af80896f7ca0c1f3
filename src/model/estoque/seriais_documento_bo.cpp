/*
 * Answers the serial dialogs by handing their questions to data-access objects that share one
 * connection. Product and serial-row queries build a short-lived object per call, while
 * reservation queries go through the member reservas_. No query result is stored in this class.
 * RecusaReserva stands apart: it is static and judges a row its caller has already loaded.
 */
#include "model/estoque/seriais_documento_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

// reservas_ gets the same pointer as conexao_, so reservations and serial rows are read within the
// same transaction.
TSeriaisDocumentoBO::TSeriaisDocumentoBO(TSQLConnection* Conexao) : conexao_(Conexao), reservas_(Conexao) {}

std::unique_ptr<TProduto> TSeriaisDocumentoBO::Produto(const QString& CodProd)
{
    auto produtos = TProdutoDaoImpl(conexao_).RetornaProdutos(
        TCondicaoSQL(QStringLiteral("CODPROD = :PCODPRODUTO"), {{QStringLiteral("PCODPRODUTO"), CodProd}}), {}, false,
        false);
    if (!produtos || produtos->Count() == 0)
        return nullptr;
    // Extrair hands the first product over to the unique_ptr, because the list itself is destroyed
    // on return.
    return std::unique_ptr<TProduto>(produtos->Extrair(0));
}

bool TSeriaisDocumentoBO::SerieDisponivel(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                                          const QString& TipoPedido, const QString& CodPedido)
{
    return TContserDaoImpl(conexao_).SerieDisponivel(CodEmpresa, CodProd, NumSerie, TipoPedido, CodPedido);
}

QStringList TSeriaisDocumentoBO::SeriesSaidaDocumento(const QString& CodEmpresa, const QString& CodProd,
                                                      const QString& Documento)
{
    return TContserDaoImpl(conexao_).RetornaSeriesSaidaDocumento(CodEmpresa, CodProd, Documento);
}

bool TSeriaisDocumentoBO::SerieNoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodProd,
                                                 const QString& NumSerie)
{
    return TContserDaoImpl(conexao_).SerieNoPedidoImportado(CodEmpresa, TipoPedido, CodPedido, CodProd, NumSerie);
}

QList<TSeriaisDocumentoBO::TSerial> TSeriaisDocumentoBO::SeriaisDisponiveis(const QString& CodProd, int IdItem,
                                                                            const TColecaoInformacoesPedido& Pedidos)
{
    return reservas_.SeriaisDisponiveis(CodProd, IdItem, Pedidos);
}

QList<TSeriaisDocumentoBO::TSerial> TSeriaisDocumentoBO::SeriaisVinculados(const QString& CodProd, int IdItem,
                                                                           const TColecaoInformacoesPedido& Pedidos)
{
    return reservas_.SeriaisVinculados(CodProd, IdItem, Pedidos);
}

bool TSeriaisDocumentoBO::SerialBloqueado(const QString& CodProd, const QString& NumSerie)
{
    return reservas_.SerialBloqueado(CodProd, NumSerie);
}

QSet<QString> TSeriaisDocumentoBO::SeriaisBloqueados(const QString& CodProd)
{
    return reservas_.SeriaisBloqueados(CodProd);
}

std::unique_ptr<TColContser> TSeriaisDocumentoBO::Movimentos(const QString& CodEmpresa, const QString& CodProd,
                                                             const QString& NumSerie)
{
    // An empty serial drops the NUMSERIE condition, giving the rows of all the product's serials
    // in the branch. In both variants the ORDER BY travels inside the condition text, so further
    // conditions must go before it; NUMSERIE orders rows with equal DT_MOVIMENTO.
    if (NumSerie.isEmpty())
        return TContserDaoImpl(conexao_).RetornarLista(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPRODUTO ORDER BY DT_MOVIMENTO, NUMSERIE"),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPRODUTO"), CodProd}}));
    return TContserDaoImpl(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPRODUTO AND NUMSERIE = :PNUMSERIE "
                       "ORDER BY DT_MOVIMENTO, NUMSERIE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODPRODUTO"), CodProd},
         {QStringLiteral("PNUMSERIE"), NumSerie}}));
}

// The first check that fails decides the message, so a serial both sold and reserved is reported
// as sold. Documento is compared as given against trimmed row values, so it must come without
// padding.
QString TSeriaisDocumentoBO::RecusaReserva(const TContser& Serial, const QString& Numero, const QString& Documento,
                                           const std::function<bool()>& Bloqueado)
{
    const QString tipo = Serial.GetTipomov();
    // The comparison is by text, not by number, and matches numeric order only for two-digit
    // codes: "100" sorts below "50". With another document's row, "51" is refused, while "50" and
    // "55" go on to the next checks.
    if (tipo > QLatin1String("50") && Serial.GetDocumento().trimmed() != Documento && tipo != QLatin1String("55"))
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" foi vendido ") + QStringLiteral("pelo documento ")
               + Serial.GetDocumento().trimmed() + QStringLiteral(".") + QStringLiteral("\r")
               + QStringLiteral("Para entrar com ele novamente use NF de devolução!");
    if (!Serial.GetMotivobloqueio().isNull() && !Serial.GetMotivobloqueio().isEmpty())
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" está bloqueado. ") + QStringLiteral("\r")
               + QStringLiteral("Motivo: ") + Serial.GetMotivobloqueio() + QStringLiteral(".");
    // Reached only when the row carries no reason of its own, which spares the caller's lookup
    // otherwise. Bloqueado must hold a callable, since invoking an empty std::function throws.
    if (Bloqueado())
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" está bloqueado. ");
    const QString reserva = Serial.GetDoctoreserva().trimmed();
    // A blank reservation counts as free, and one held by the same document passes, so a document
    // can reserve its own serial again.
    if (!reserva.isEmpty() && reserva != Documento)
        return QStringLiteral("O serial ") + Numero + QStringLiteral(" está reservado ")
               + QStringLiteral("para o documento ") + reserva + QStringLiteral(".");
    return {};
}
