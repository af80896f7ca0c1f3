// The serial numbers of the order items written into their free
// descriptions (PRDNCAD) before an electronic billing, so that the document
// carries them.

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "invoicing/several_orders/conexao_nf_var_ped.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"

namespace {

// Binds the four PRDNCAD key values and leaves opening or executing to the caller. The lookup, the
// delete and the insert share it, so the SQL of each has to use the names E, T, C and P.
void executa(TSQLQuery& Q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
             const QString& CodProd)
{
    Q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    Q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
}

}  // namespace

// Cuts the trimmed text into three slices of 50 characters and trims each one. A text of 120
// characters gives 50, 50 and 20; a shorter one leaves empty strings at the end, so the caller can
// index 0 to 2 without checking. What lies past character 150 is in no line.
QStringList TMotorNfVarPed::FLinhasDescricao(const QString& Texto)
{
    const QString t = Texto.trimmed();
    QStringList linhas;
    for (int i = 0; i < 3; ++i)
        linhas << t.mid(i * 50, 50).trimmed();
    return linhas;
}

void TMotorNfVarPed::PGravaPrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& CodProd, int IdItem, const QString& Texto)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    TSQLQuery atual(conexao);
    // The outer row comes from PRODUTO, so a product with no PRDNCAD row still returns its
    // description, with LINHA1 null.
    atual.SQL() << QStringLiteral("SELECT (SELECT FIRST 1 LINHA1 FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                  "AND CODPEDIDO = :C AND CODPROD = :P) AS LINHA1, DESCRICAO FROM PRODUTO WHERE "
                                  "CODPROD = :P");
    executa(atual, CodEmpresa, TipoPedido, CodPedido, CodProd);
    atual.Open();
    const QString linha1 = atual.Eof() ? QString() : atual.FieldByName(QStringLiteral("LINHA1")).AsString();
    const QString descricao = atual.Eof() ? QString() : atual.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    atual.Close();
    // A billing run again after an undone one finds its own text there.
    if (!linha1.isEmpty() && linha1.contains(Texto.trimmed()))
        return;
    QString texto;
    // An existing row is replaced: its first line, read above, goes in front of the new text.
    // Without one, the product description takes that place.
    if (!linha1.isEmpty()) {
        TSQLQuery apaga(conexao);
        apaga.SQL() << QStringLiteral("DELETE FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C "
                                      "AND CODPROD = :P");
        executa(apaga, CodEmpresa, TipoPedido, CodPedido, CodProd);
        apaga.ExecSQL();
        texto = linha1 + QLatin1Char(' ') + Texto;
    } else {
        texto = descricao + QLatin1Char(' ') + Texto;
    }
    const QStringList linhas = FLinhasDescricao(texto);
    TSQLQuery grava(conexao);
    grava.SQL() << QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2, "
                                  "LINHA3, DESCLIVRE, ID_ITEM) VALUES (:E, :T, :C, :P, :L1, :L2, :L3, :D, :ID)");
    executa(grava, CodEmpresa, TipoPedido, CodPedido, CodProd);
    grava.ParamByName(QStringLiteral("L1")).SetAsString(linhas[0]);
    grava.ParamByName(QStringLiteral("L2")).SetAsString(linhas[1]);
    grava.ParamByName(QStringLiteral("L3")).SetAsString(linhas[2]);
    // The free description gets the whole text, including what the three lines had no room for.
    grava.ParamByName(QStringLiteral("D")).SetAsString(texto);
    grava.ParamByName(QStringLiteral("ID")).SetAsInteger(IdItem);
    grava.ExecSQL();
}

void TMotorNfVarPed::PGravaNumeroSerieItens()
{
    if (!PedidosCarregados_)
        return;
    // Runs on across the orders and is not reset for each one. Two items in a first VL order and
    // one in a second get 1, 2 and 3, and the items of an order of another origin in between take
    // no number.
    int id = 0;
    for (int i = 0; i < PedidosCarregados_->Count(); ++i) {
        const TPedidoc* p = PedidosCarregados_->GetItem(i);
        // A missing order or item list ends the whole pass, while another origin only skips that
        // order.
        if (!p || !p->GetItens())
            return;
        if (p->GetSistemaorigem().trimmed() != QLatin1String("VL"))
            continue;
        for (int j = 0; j < p->GetItens()->Count(); ++j) {
            const TPedidoi* item = p->GetItens()->GetItem(j);
            // Counted before the serial check, so an item without a serial number still uses up
            // its position.
            ++id;
            if (!item || item->GetNumserie().trimmed().isEmpty())
                continue;
            PGravaPrdNCad(p->GetCodempresa(), p->GetTipopedido(), p->GetCodpedido(), item->GetCodprod(), id,
                          QStringLiteral("No.Série ->") + item->GetNumserie());
        }
    }
}
