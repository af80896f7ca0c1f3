/*
 * Decides whether a quantity short of stock may go through, asking for the release password where
 * it was not given before. Single products and whole lists take the same path: an earlier release
 * is looked up in produtosAutoriz_, the password is asked when there is none, and the release is
 * then recorded there. The methods that read or write a list prepare it first, so no separate
 * set-up call is needed. The record keeps one row per product and grade, with the last quantity
 * released.
 */
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/kits_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace {

const QString kCodProd = QStringLiteral("CodProd");
const QString kCodGrade = QStringLiteral("CodGrade");
const QString kQuantidade = QStringLiteral("Quantidade");

}  // namespace

void TLiberacaoQuantidadeDigEmNf::PreparaLista(TClientDataSet& Lista)
{
    // An active list keeps its rows, which is what allows this call before every use.
    if (Lista.Active())
        return;
    Lista.ClearFields();
    Lista.AddField(kCodProd);
    Lista.AddField(kCodGrade);
    Lista.AddField(kQuantidade);
    Lista.CreateDataSet();
}

bool TLiberacaoQuantidadeDigEmNf::FSenhaAutoriz()
{
    for (;;) {
        QString digitada;
        if (!TMotorDigEmNf::Dialogos().FInputSenha(QStringLiteral("Informe a Senha de Liberação"),
                                                    QStringLiteral("Senha:"), digitada))
            return false;
        const auto paracad = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad();
        // Without the general parameters nothing matches, and only cancelling ends the loop.
        const bool confere =
            paracad && senha::iguaisTempoConstante(digitada.toUtf8(), paracad->GetSenhalib().toUtf8());
        digitada.fill(QLatin1Char(' '));
        if (confere)
            return true;
        TMessageUtil::MostrarInformacao(QStringLiteral("Senha de liberação incorreta."));
    }
}

bool TLiberacaoQuantidadeDigEmNf::FQteProdAutorizada(const QString& CodProd, const QString& CodGrade,
                                                     double Quantidade)
{
    // A kit code passes without any release on record.
    if (TKitsItemDigEmNf(m_).FProdutoEhKit(CodProd))
        return true;
    TClientDataSet& autoriz = produtosAutoriz_;
    PreparaLista(autoriz);
    // Product and grade together are the key: a release of one grade does not cover another grade
    // of the product.
    if (!autoriz.Locate(kCodProd + QLatin1Char(';') + kCodGrade, {CodProd, CodGrade}))
        return false;
    // Quantities count to the decimals the item's quantity field shows.
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    // Without the parameter both sides are compared with no decimals. With 2 decimals a release of
    // 1.001 covers 1.00 but not 1.01.
    const int casas = paratlm ? paratlm->GetDecimaisqtdedignf() : 0;
    return FArredondaFormato(casas, autoriz.FieldByName(kQuantidade).AsFloat())
           == FArredondaFormato(casas, Quantidade);
}

bool TLiberacaoQuantidadeDigEmNf::FAutorizQteProd(const QString& CodProd, const QString& CodGrade,
                                                  double Quantidade)
{
    if (!FQteProdAutorizada(CodProd, CodGrade, Quantidade) && !FSenhaAutoriz())
        return false;
    // Also reached without a password, for a kit or a quantity already released; the row then
    // takes the quantity as given now.
    PLogaQuantProd(produtosAutoriz_, CodProd, CodGrade, Quantidade);
    return true;
}

bool TLiberacaoQuantidadeDigEmNf::FAutorizQteProds(TClientDataSet& Lista)
{
    PreparaLista(Lista);
    bool todosLiberados = true;
    // One unreleased row is enough to need the password, so the search stops there. An empty list
    // passes without asking.
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        if (!FQteProdAutorizada(Lista.FieldByName(kCodProd).AsString(), Lista.FieldByName(kCodGrade).AsString(),
                                Lista.FieldByName(kQuantidade).AsFloat())) {
            todosLiberados = false;
            break;
        }
    }
    if (todosLiberados)
        return true;
    if (!FSenhaAutoriz())
        return false;
    // Goes back to the first row because the check stopped midway. The one password covers the
    // whole list, so rows released earlier are recorded again too.
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        PLogaQuantProd(produtosAutoriz_, Lista.FieldByName(kCodProd).AsString(),
                       Lista.FieldByName(kCodGrade).AsString(), Lista.FieldByName(kQuantidade).AsFloat());
    return true;
}

void TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(TClientDataSet& Lista, const QString& CodProd,
                                                 const QString& CodGrade, double Quantidade)
{
    PreparaLista(Lista);
    // Locate leaves the list on the row it found, so Edit replaces that row's quantity; appending
    // instead would leave two quantities for one product and grade.
    if (Lista.Locate(kCodProd + QLatin1Char(';') + kCodGrade, {CodProd, CodGrade}))
        Lista.Edit();
    else
        Lista.Append();
    Lista.FieldByName(kCodProd).SetValue(CodProd);
    Lista.FieldByName(kCodGrade).SetValue(CodGrade);
    Lista.FieldByName(kQuantidade).SetValue(Quantidade);
    Lista.Post();
}
