// The tax codes of all the document's items, checked before billing starts,
// and the ICMS and PIS/COFINS values the rules force to zero.
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

#include "core/conexao/transacao_cadastro.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "params/faturamento/cdoperc.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace {

// A list of product codes for a message: after more than ten codes since
// the last line break the next one starts a new line. The counter may be
// shared by two lists.
void juntarCodigo(QString& Lista, int& Contador, const QString& Codigo)
{
    if (Lista.isEmpty()) {
        Lista = Codigo;
    } else if (Contador > 10) {
        // The first line takes 11 codes when one list uses the counter: after the eleventh it
        // stands at 11, so the twelfth code goes to a new line and the count restarts at 1.
        Lista += QStringLiteral(",\r") + Codigo;
        Contador = 0;
    } else {
        Lista += QLatin1Char(',') + Codigo;
    }
    ++Contador;
}

// An exact comparison with no tolerance, so even a rate of 0.01 counts as a value to clear.
bool semValor(double Valor)
{
    return Valor == 0;
}

}  // namespace

// Saves every item, not just the changed ones, in one transaction. AntesDeConfirmar is optional
// and runs inside that transaction, after the last item was updated.
void TImpostosItemDigEmNf::gravarItens(const QList<TPedidoi>& Itens, const std::function<void()>& AntesDeConfirmar)
{
    TTransacaoCadastro transacao(false, m_.Conexao());
    transacao.Executar([&] {
        TPedidoiDaoImpl dao(m_.Conexao());
        for (int i = 0; i < Itens.size(); ++i)
            dao.Atualizar(Itens[i]);
        if (AntesDeConfirmar)
            AntesDeConfirmar();
    });
    // Reached only when Executar returns normally. An exception leaves the form's list as it was,
    // which is why callers change a copy and pass it in.
    m_.PedidoI() = Itens;
}

// Works in two stages: checks that can return false and stop billing, then corrections that zero
// rates and bases. A correction that fails to save shows an alert, and the method goes on to the
// next one. The order matters, since the corrections rely on the codes having been checked first.
bool TImpostosItemDigEmNf::FValidaCFOPCSTItens()
{
    TProdutoVendaDigEmNf& regras = m_.RegrasItem().ProdutoVenda();
    QString semCst;
    QString semCfop;
    QString semCsosn;
    QString semCest;
    int contador = 0;  // the CST and the CFOP lists share it
    int contadorCsosn = 0;
    int contadorCest = 0;
    for (const TPedidoi& item : m_.PedidoI()) {
        const QString codProd = item.GetCodprod();
        const QString cst = item.GetCodtribut();
        const QString csosn = item.GetCodcsosn();
        // Only a filled pair is tested, and only outside Simples Nacional; blank codes are left to
        // the lists below. The first pair refused ends the whole check, before any list is shown.
        if (!m_.GravacaoCab().CRTSimplesNacional() && !vazio(cst) && !vazio(item.GetCfop()) &&
            !TFuncoes::ValidarVinculoCSTCFOP(m_.Conexao(), cst, item.GetCfop(), codProd, 0))
            return false;
        if (vazio(cst))
            juntarCodigo(semCst, contador, codProd);
        if (vazio(item.GetCfop()))
            juntarCodigo(semCfop, contador, codProd);
        if (m_.GravacaoCab().EmiteNFe() && m_.GravacaoCab().CRTSimplesNacional() && vazio(csosn))
            juntarCodigo(semCsosn, contadorCsosn, codProd);
        // Services need no CEST, and neither do items whose CSOSN or CST carries no substitution,
        // so only goods under substitution enter this list.
        if (m_.GravacaoCab().EmiteNFe() && !regras.FProdutoServico(codProd) && vazio(FCestProduto(codProd)) &&
            consultasTributarias::FCSTComSubstituicao(csosn, cst, m_.GravacaoCab().CRTSimplesNacional()))
            juntarCodigo(semCest, contadorCest, codProd);
        // Classification and NCM stop at the first product lacking them, while the lists wait for
        // the end of the loop. If item 1 has no CST and item 2 has no NCM, the user hears of item
        // 2 first.
        if (!regras.FProdutoTemClassificacao(codProd))
            return alerta(QStringLiteral("Informar Classificação Fiscal no Cadastro de Produtos => aba Dados Tributários "
                                         "para o produto : ")
                              + codProd + QStringLiteral("."),
                          {});
        if (!regras.FProdutoTemNCM(codProd))
            return alerta(QStringLiteral("Informar código NCM no cadastro de Classificação Fiscal para o produto : ")
                              + codProd + QStringLiteral("."),
                          {});
    }

    const QString bt = QStringLiteral("BtAltItem");
    // Used for the two lists that share contador. With 4 products lacking the CST and 3 lacking
    // the CFOP it stands at 7, so the sentence continues on a new line after the codes. The focus
    // is set last, after the item section has gone back to its list.
    const auto semInformacao = [&](const QString& Lista, const char* Falta) {
        alerta(QStringLiteral("O(s) produto(s) ") + Lista + (contador < 6 ? QString() : QStringLiteral("\r"))
                   + QStringLiteral(" está(ão) sem a informação do ") + QString::fromUtf8(Falta)
                   + QStringLiteral(", altere para finalizar a venda."),
               {});
        // The item section's return to its list, as the frame reaches it.
        if (const auto& volta = m_.Quadro().Vizinhos().VoltaConsItem)
            volta();
        m_.Visao().Focar(bt);
        return false;
    };
    // One problem is reported at a time, in the order CST, CFOP, CSOSN and CEST; a product missing
    // both CST and CFOP shows up for the CFOP only after its CST is filled in.
    if (!semCst.isEmpty())
        return semInformacao(semCst, "código tributário");
    if (!semCfop.isEmpty())
        return semInformacao(semCfop, "CFOP");
    if (!semCsosn.isEmpty())
        return alerta(QStringLiteral("O(s) produto(s) ") + semCsosn
                          + (contadorCsosn < 6 ? QStringLiteral(", ") : QStringLiteral(",\r "))
                          + QStringLiteral("está(ão) sem a informação do código de CSOSN, altere para finalizar a venda."),
                      bt);
    // The only list the user may override. Answering yes goes on to the corrections with the CEST
    // still missing; the environment changes just the wording of the warning.
    if (!semCest.isEmpty()) {
        const QString texto =
            QStringLiteral("O(s) produto(s) ") + semCest + (contadorCest > 5 ? QStringLiteral("\r") : QString())
            + QStringLiteral(" está(ão) sem a informação do código CEST no cadastro de produto.\r")
            + (m_.RegimeAmbiente().FAmbienteProducao() ? QStringLiteral("A NF-e será rejeitada pela Sefaz a partir do dia 01/07/2017 caso "
                                                    "não seja informado o código CEST no produto.")
                                   : QStringLiteral("A NF-e será rejeitada pela Sefaz caso não seja informado o código "
                                                    "CEST no produto."))
            + QStringLiteral("\r\rPara informar o código CEST no produto acesse \"Cadastro de Produtos => Dados "
                             "Tributários => ICMS/IPI\" ou utilize a atualização de dados dos produtos em \"Cadastros => "
                             "Produtos => Atualiza Dados de Produtos\".\r\rDeseja continuar?");
        if (!TMessageUtil::PerguntarPadraoNao(texto, QStringLiteral("Confirmação"))) {
            m_.Visao().Focar(bt);
            return false;
        }
    }

    // Can be null, so the purchase return test below checks it before reading from it.
    const TCdoperc* op = operacao();
    const auto erroIcms = [](const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro ao tentar zera a aliquota e base do ICMS:\r")
                                    + MensagemDe(e));
    };

    // A Simples Nacional purchase return credits no ICMS of goods the branch
    // bought under substitution or without credit.
    if (m_.GravacaoCab().EmiteNFe() && m_.GravacaoCab().CRTSimplesNacional() && op &&
        op->GetDevcmp() == QLatin1String("S")) {
        // Compared as whole four-digit codes, so an item with CSOSN "0900" keeps its rate and
        // base.
        static const QStringList csosns{QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0201"),
                                        QStringLiteral("0202"), QStringLiteral("0500")};
        QList<TPedidoi> itens = m_.PedidoI();
        bool mudou = false;
        for (TPedidoi& item : itens) {
            // Items already at zero are passed over, so billing the same document again neither
            // saves nor warns. An item with CSOSN "0102", rate 18 and base 100 is set to zero on
            // both and marks the list for saving.
            if (!csosns.contains(item.GetCodcsosn()) || (semValor(item.GetAliqicm()) && semValor(item.GetBaseicm())))
                continue;
            item.SetAliqicm(0);
            item.SetBaseicm(0);
            mudou = true;
        }
        if (mudou) {
            try {
                gravarItens(itens);
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Para optante do Simples Nacional, as alíquotas e base de ICMS dos itens serão "
                                   "\rzeradas para produtos com CSOSN 0101, 0102, 0201, 0202 ou 0500."));
            } catch (const std::exception& e) {
                erroIcms(e);
            }
        }
    }

    // Exports leave without ICMS: immune under Simples Nacional, exempt
    // otherwise.
    if (m_.GravacaoCab().EmiteNFe() && texto(QStringLiteral("CFOPCabec")).startsWith(QLatin1Char('7'))) {
        QList<TPedidoi> itens = m_.PedidoI();
        // One item that differs in any of the four values is enough to rewrite them all. A
        // document already at 0300 and 041 with zero rate and base is left alone, without a save
        // or an alert.
        bool mudar = false;
        for (const TPedidoi& item : itens)
            mudar = mudar || item.GetCodcsosn() != QLatin1String("0300") || item.GetCodtribut() != QLatin1String("041")
                    || !semValor(item.GetAliqicm()) || !semValor(item.GetBaseicm());
        if (mudar) {
            for (TPedidoi& item : itens) {
                item.SetCodcsosn(QStringLiteral("0300"));
                item.SetCodtribut(QStringLiteral("041"));
                item.SetAliqicm(0);
                item.SetBaseicm(0);
            }
            // Only chooses the wording: the CSOSN and the CST are both written under either
            // regime.
            const bool simples = m_.GravacaoCab().CRTSimplesNacional();
            try {
                gravarItens(itens, [&] {
                    TMessageUtil::MostrarAlerta(
                        simples ? QStringLiteral("Para notas de exportação, as alíquotas e base de ICMS dos itens serão "
                                                 "\rzeradas e o CSOSN alterado para 0300 (Imune).")
                                : QStringLiteral("Para notas de exportação, as alíquotas e base de ICMS dos itens serão "
                                                 "\rzeradas e o CST alterado para 041 (Isento)."));
                });
                TMessageUtil::MostrarAlerta(
                    simples ? QStringLiteral("Para nota fiscal de exportação, a alíquota e base de ICMS dos itens serão "
                                             "\rzeradas e o CSOSN alterado para 0300 (Imune).")
                            : QStringLiteral("Para nota fiscal de exportação, a alíquota e base de ICMS dos itens serão "
                                             "\rzeradas e o CST alterado para 041 (Isento)."));
            } catch (const std::exception& e) {
                erroIcms(e);
            }
        }
    }

    // PIS/COFINS situations 04 to 09 are not taxed: no item of the document
    // may carry a rate for them.
    {
        static const QStringList naoTributados{QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                               QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09")};
        QList<TPedidoi> itens = m_.PedidoI();
        bool mudou = false;
        for (TPedidoi& item : itens) {
            // The PIS situation decides for both rates. An item with situation "06", PIS 1.65 and
            // COFINS 7.60 loses both, even if just one of them is above zero; with situation "01"
            // it keeps them.
            if (!naoTributados.contains(item.GetCstpis()) || (item.GetAliqpis() <= 0 && item.GetAliqcofins() <= 0))
                continue;
            item.SetAliqpis(0);
            item.SetAliqcofins(0);
            mudou = true;
        }
        try {
            if (mudou) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Os CSTs 04, 05, 06, 07, 08 e 09 pertencem ao grupo de "
                                                           "PIS/COFINS não tributados.\rAs alíquotas informadas nesse "
                                                           "caso serão zeradas."));
                gravarItens(itens);
            }
            // Runs whether or not a rate was changed. The free description stored for the item
            // open in the form is read back by order, product and item id, and put on that item.
            if (m_.VendaNF().ItemAtual()) {
                const std::unique_ptr<TPrdncad> descricao =
                    TPrdncadDao(m_.Conexao())
                        .RetornaPrdncad(codEmpresa(), QStringLiteral("51"),
                                        texto(QStringLiteral("CodPedido")).trimmed(),
                                        texto(QStringLiteral("CodProd")).trimmed(), m_.Itens().IdItemAtual());
                // A missing record or an empty text leaves the description the item already has,
                // so nothing typed is replaced by a blank.
                if (descricao && !descricao->GetDesclivre().isEmpty())
                    m_.VendaNF().ItemAtual()->SetDescricaoLivre(descricao->GetDesclivre());
            }
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro ao tentar zerar a aliquota de "
                                                       "PIS/COFINS:\r")
                                        + MensagemDe(e));
        }
    }
    return true;
}
