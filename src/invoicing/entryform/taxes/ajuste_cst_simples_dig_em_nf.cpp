/*
 * Rewrites the items' ICMS codes before billing when the branch is under Simples Nacional, or
 * returns true at once where the rule does not apply. It first looks for an item that needs the
 * change, informs the user, then updates a working copy inside one database transaction and hands
 * that copy to the form.
 */
#include "invoicing/entryform/taxes/ajuste_cst_simples_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

namespace {

// The item keeps its CST when it has none, when its situation stays valid
// under Simples Nacional (Validas) or when its CSOSN is 900.
bool mantem(const TPedidoi& Item, const QStringList& Validas)
{
    // The first digit is skipped in both codes: CST "060" is looked up as "60", and CSOSN "0900"
    // is compared as "900".
    const QString cst = Item.GetCodtribut().trimmed();
    return cst.isEmpty() || Validas.contains(cst.mid(1, 2)) || Item.GetCodcsosn().mid(1, 3) == QLatin1String("900");
}

}  // namespace

bool TAjusteCSTSimplesDigEmNf::FAjustaCSTSimplesNacional()
{
    if (!m_.GravacaoCab().EmiteNFe() || !m_.CdOperc() || !m_.GravacaoCab().CRTSimplesNacional())
        return true;
    const TCdoperc& op = *m_.CdOperc();
    if (op.GetNfeajuste() == QLatin1String("1") || op.GetDevcmp() == QLatin1String("S") || m_.FOperacaoImportacao())
        return true;
    const auto paranfe = TParametrosBO::get(m_.Conexao())->RetornaParanfe(sessaoAtual::codigoFilial());
    // When the branch has no parameter record, this exception does not apply and the checks go on.
    if (paranfe && paranfe->GetCodregtribut().trimmed() == QLatin1String("2"))
        return true;
    // Both halves are joined before the comparison, so "5916/" with an empty second half gives
    // "5916" and matches.
    const QString cfop = QString(op.GetNop() + op.GetNop2()).remove(QLatin1Char('/')).trimmed();
    if ((cfop == QLatin1String("6913") || cfop == QLatin1String("5916")) && op.GetDevcmp() == QLatin1String("N") &&
        op.GetDevvenda() == QLatin1String("N") && op.GetTpoperacao() == QLatin1String("B"))
        return true;

    // Includes 41, unlike the list used for the rewrite, so a document whose items are already 041
    // neither shows the message nor touches the database.
    const QStringList validasOuJa041 = {QStringLiteral("41"), QStringLiteral("30"), QStringLiteral("60"),
                                        QStringLiteral("61")};
    const bool precisa = std::any_of(m_.PedidoI().cbegin(), m_.PedidoI().cend(),
                                     [&](const TPedidoi& i) { return !mantem(i, validasOuJa041); });
    if (!precisa)
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Atenção: Os produtos com códigos tributários diferentes de 030 e 060 serão alterados para 041, \rpor causa "
        "do simples nacional conforme nota técnica 2009/004 da Sefaz."));

    // Without 41 here, an item already at 041 is also rewritten once another item has triggered
    // the change, which clears a rate or base it still carried.
    const QStringList validas = {QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("61")};
    QList<TPedidoi> ajustados = m_.PedidoI();
    try {
        TSQLConnection* cn = m_.Conexao();
        cn->ExecutarEmTransacao([&] {
            TPedidoiDaoImpl itens(cn);
            for (TPedidoi& item : ajustados) {
                if (mantem(item, validas))
                    continue;
                // The DAO receives the item with its old code still in place; the setters change
                // the working copy afterwards.
                itens.AjustaCSTSimplesNacional(item);
                item.SetCodtribut(QStringLiteral("041"));
                item.SetAliqicm(0);
                item.SetBaseicm(0);
            }
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Ocorreu o seguinte erro durante a alteração dos códigos tributários:\r") + MensagemDe(e));
        // The working copy is dropped, so the form keeps its old codes, rates and bases.
        return false;
    }
    // The form's rows change only once the database kept them.
    m_.PedidoI() = ajustados;
    return true;
}
