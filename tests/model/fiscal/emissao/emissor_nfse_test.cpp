// The invoice issuer after a service invoice's save: the NFS-e issue over
// the generator of the branch's city and its failures, the RPS record built
// from the sale with its payment lines balanced to the service total, and
// the texts of the service cities and of the fiscal printers of coupons.
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/iss.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/paranfse.h"
#include "emissor_nf_teste.h"
#include "servicos_emissao_falsos.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_emissor_nfse_test {

namespace {

using vendaImpostos::ProdutoImpostos;

// Builds one service sale in memory and takes it through the issuer, checking the RPS handed to
// the fake services, the cancellations and prints they record, and the error text left on the
// issuer. Issuing depends on the NFS-e number in NFSAIDC, so a test that needs success first
// stores the invoice row and then has the fake fill in the number while processing. The payment
// tests call the assembling methods directly and feed them with rows of DOCUREC and cash set on
// the sale. The issuer is shared within a test, so its MensagemErro carries over from one call to
// the next.
class EmissorNFSe : public TesteEmissorNF {
protected:
    // Services 000010 "CONSERTO" (2 x 100) and 000011 "INSTALACAO"
    // (1 x 50), and goods 000001; invoice 00000123 series "A" of
    // 10/03/2026 with a net service total of 250.
    std::unique_ptr<TVendaNF> vendaServicos()
    {
        // Price and quantity not set here keep the defaults of ProdutoImpostos, 100 and 1: this
        // service is worth 2 x 100.
        ProdutoImpostos conserto;
        conserto.codigo = QStringLiteral("000010");
        conserto.descricao = QStringLiteral("CONSERTO");
        conserto.tipo = QStringLiteral("S");
        conserto.quantidade = 2;
        ProdutoImpostos instalacao;
        instalacao.codigo = QStringLiteral("000011");
        instalacao.descricao = QStringLiteral("INSTALACAO");
        instalacao.tipo = QStringLiteral("S");
        instalacao.preco = 50;
        ProdutoImpostos pecas;
        // The goods go in the middle on purpose: the services end up at positions 0 and 2, so code
        // that takes items by position without checking their type gives wrong results.
        auto v = venda({conserto, pecas, instalacao});
        v->TipoNota = 1;
        v->Numnf = QStringLiteral("00000123");
        v->Serie = QStringLiteral("A");
        v->DtEmissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        // 200 + 50; the goods' 100 is not part of it.
        v->TotalNFSe = 250;
        return v;
    }
    // Stores the invoice without an NFS-e number. The hooks that set NUMERONFSE are plain UPDATEs
    // and would change nothing without this row.
    void notaGravada()
    {
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'A')");
    }
    // A receivable of the order's document 5500000001.
    void receber(const char* Codigo, double Valor, const char* Vinculo = "", const char* TipoVinculo = "")
    {
        // The due date is fixed at 10 April, which is how receivables are told apart from the
        // lines dated 10/03, the day of issue.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, VALORDOCTO, VALORDESC, VALORPAGO, DT_VENCIMENTO, CODVINCULO, "
                                      "TIPOVINCULO) VALUES ('01', '00000001', 'DP', '%1', '5500000001', '1', %2, 0, 0, "
                                      "'2026-04-10', '%3', '%4')")
                           .arg(QLatin1String(Codigo), QString::number(Valor), QLatin1String(Vinculo),
                                QLatin1String(TipoVinculo)));
    }
    // Flattens the payment lines to "number day/month value document type". The day and month are
    // cut from a year-first date, and an empty document leaves two blanks, as in "1 10/03 250.00
    // 1".
    static QStringList linhas(const TObjRPS& Rps)
    {
        QStringList l;
        for (const TObjRPSPagamento& p : Rps.Pagamentos)
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(p.Numero)
                     .arg(p.DataVencimento.mid(8, 2) + QLatin1Char('/') + p.DataVencimento.mid(5, 2))
                     .arg(TObjRPS::FormataValor(p.Valor), p.Documento, p.TipoPagamento);
        return l;
    }
};

}  // namespace

// Shows that a run without an exception is not enough: the result follows the number found in
// NFSAIDC. It then shows that printing has no say in the result.
TEST_F(EmissorNFSe, EmissaoPeloMotorTemSucessoQuandoANotaRecebeONumero)
{
    auto v = vendaServicos();
    notaGravada();
    ServicosEmissaoFalsos servicos;

    // The engine ran but the invoice has no NFS-e number yet.
    EXPECT_FALSE(emissor()->EmiteNFSe(*v));
    // The RPS was delivered even though the answer was False, so False does not mean that nothing
    // was sent.
    ASSERT_EQ(servicos.rps.size(), 1u);
    EXPECT_EQ(servicos.rps[0]->GetNumeroRPS(), QStringLiteral("00000123"));
    EXPECT_EQ(servicos.filialGerador, QStringLiteral("01"));
    EXPECT_TRUE(servicos.impressoes.isEmpty());

    // Stands in for the city's answer: the number reaches the table during processing, in time for
    // the issuer to find it.
    servicos.aoProcessar = [this] { banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '2026000042'"); };
    servicos.falhaImpressao = true;
    EXPECT_TRUE(emissor()->EmiteNFSe(*v));
    // The attempt is recorded although printing failed, and the failure neither changes the True
    // nor undoes the billing.
    EXPECT_EQ(servicos.impressoes, QStringList{QStringLiteral("01||A|00000123|2026000042")});
    EXPECT_TRUE(servicos.cancelamentos.empty());

    v->Imprimir = false;
    EXPECT_TRUE(emissor()->EmiteNFSe(*v));
    // Still the one print of the previous call: with Imprimir off the issue succeeds without
    // asking for another.
    EXPECT_EQ(servicos.impressoes.size(), 1);
}

// Crosses the installation's option to keep the invoice with the kind of failure. With the option
// off the billing is undone and the error raised. With it on, a communication failure returns True
// and leaves a warning, but a tax-rate error is still raised and undone.
TEST_F(EmissorNFSe, FalhasDaEmissaoPelaOpcaoDeManterANota)
{
    const QString consulta = QStringLiteral("Erro ao consultar situação do lote na prefeitura");
    const QString aliquota = QStringLiteral("A alíquota de ISS referente ao código da atividade 0107 difere");
    struct Caso {
        bool manter;
        bool g2ka;
        QString falha;
        QString excecao;    // empty: none, the result is True
        bool desfeito;
        QString inicioMensagem;
    };
    // The first two rows differ only in g2ka: without it the error gains the "Erro ao gerar o XML
    // da NFS-e: " prefix, with it the text passes unchanged. The last two show that the warning
    // kept also depends on the failure.
    const Caso casos[] = {
        {false, false, QStringLiteral("Timeout"), QStringLiteral("Erro ao gerar o XML da NFS-e: Timeout"), true, {}},
        {false, true, QStringLiteral("Timeout"), QStringLiteral("Timeout"), true, {}},
        {true, false, aliquota, aliquota, true, {}},
        {true, false, consulta, {}, false, QStringLiteral("A nota foi enviada à prefeitura, mas não")},
        {true, true, QStringLiteral("Timeout"), {}, false, QStringLiteral("Não foi possível obter o retorno")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.falha + (c.manter ? " manter" : "")).toStdString());
        PastaProgramaTemporaria pasta;
        // Written anew for each row, before the issuer is called, so that the row's own option is
        // the one in force.
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nManterNFSeFalhaComunicacao=%1\n")
                           .arg(c.manter ? QStringLiteral("S") : QStringLiteral("N")));
        auto v = vendaServicos();
        ServicosEmissaoFalsos servicos;
        servicos.falhaEmissao = c.falha;
        servicos.usaG2KA = c.g2ka;
        // The issuer is not recreated between rows, so a warning left by one row would otherwise
        // be taken for the next one's.
        emissor()->MensagemErro.clear();
        try {
            EXPECT_TRUE(emissor()->EmiteNFSe(*v));
            EXPECT_TRUE(c.excecao.isEmpty()) << "sem exceção";
        } catch (const Exception& e) {
            EXPECT_EQ(MensagemDe(e), c.excecao);
        }
        EXPECT_EQ(servicos.cancelamentos.size(), c.desfeito ? 1u : 0u);
        if (c.desfeito) {
            // An undone service billing is asked for with Completo False, unlike the complete undo
            // of a rejected NF-e.
            EXPECT_FALSE(servicos.cancelamentos[0].Completo);
        }
        EXPECT_TRUE(emissor()->MensagemErro.startsWith(c.inicioMensagem)) << emissor()->MensagemErro.toStdString();
        // Needed beside the line above, because an empty opening matches whatever text is there:
        // this one makes sure that rows without a warning leave none.
        EXPECT_EQ(emissor()->MensagemErro.isEmpty(), c.inicioMensagem.isEmpty());
    }
}

// The same kind of tax-rate failure that undoes the billing in the table above, but here the
// invoice already has its NFS-e number. Undoing it would cancel the billing of an issued document,
// so the error is only shown and the result is True.
TEST_F(EmissorNFSe, FalhaDepoisDeEmitidaAvisaSemDesfazerOFaturamento)
{
    auto v = vendaServicos();
    notaGravada();
    v->Imprimir = false;
    ServicosEmissaoFalsos servicos;
    DialogosRoteirizados dialogos;
    const QString aliquota = QStringLiteral("Erro ao gerar o XML da NFS-e: A alíquota de ISS referente ao código da "
                                            "atividade de NFSe vigente difere do cadastro no sistema.");
    servicos.aoProcessar = [this] { banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '2026000042'"); };
    servicos.falhaEmissao = aliquota;
    EXPECT_TRUE(emissor()->EmiteNFSe(*v));
    EXPECT_TRUE(servicos.cancelamentos.empty());
    // Shown exactly as received: the text already has the XML prefix and does not get a second
    // one.
    EXPECT_EQ(dialogos.textos(), QStringList{aliquota});
    EXPECT_EQ(valor("SELECT NUMERONFSE FROM NFSAIDC").toString(), QStringLiteral("2026000042"));
}

// In component mode an error does not become a False or an exception: EmiteNFSe returns True in
// the three calls, and the caller has to look at MensagemErro or at the cancellations.
TEST_F(EmissorNFSe, ComponenteAvisaOErroEDesfazSoANotaDeVariosPedidos)
{
    ServicosEmissaoFalsos servicos;
    servicos.modoComponente = true;
    servicos.erroComponente = QStringLiteral("Rejeitada");
    DialogosRoteirizados dialogos;

    auto v = vendaServicos();
    EXPECT_TRUE(emissor()->EmiteNFSe(*v));
    EXPECT_EQ(emissor()->MensagemErro, QStringLiteral("Rejeitada"));
    EXPECT_TRUE(servicos.cancelamentos.empty());

    // The collection is empty, so it is its presence, and not the number of orders, that makes the
    // issuer undo the billing.
    v->Pedidos = std::make_shared<TColPedidoc>();
    EXPECT_TRUE(emissor()->EmiteNFSe(*v));
    EXPECT_EQ(servicos.cancelamentos.size(), 1u);
    // The messages of both calls so far, in the order shown.
    EXPECT_EQ(dialogos.textos(),
              QStringList({QStringLiteral("Verifique a NFS-e através do menu 'NFS-e' -> 'Status NFS-e'."),
                           QStringLiteral("Erro ao gerar o XML da NFS-e: Rejeitada")}));
    EXPECT_TRUE(servicos.impressoes.isEmpty());

    // An error made of blanks counts as no error. The component's identification is then printed
    // in the place where the engine's case prints the NFS-e number.
    servicos.erroComponente = QStringLiteral("  ");
    servicos.identificacaoComponente = QStringLiteral("NFSE-77");
    EXPECT_TRUE(emissor()->EmiteNFSe(*v));
    EXPECT_EQ(servicos.impressoes, QStringList{QStringLiteral("01||A|00000123|NFSE-77")});
}

// No fake services are created, so there is nothing to issue with, and the issuer throws instead
// of returning False.
TEST_F(EmissorNFSe, SemGeradorRegistradoAEmissaoFalha)
{
    auto v = vendaServicos();
    EXPECT_THROW(emissor()->EmiteNFSe(*v), Exception);
}

// Follows the sale's data into the RPS, then changes the city and the withholding to see the ISS
// disappear.
TEST_F(EmissorNFSe, RPSDaVendaDeServicos)
{
    banco.executar("UPDATE CLIENTE SET RETEMISS = 'S', INSCMUNICIPAL = '998877', FONE = '1133334444'");
    auto v = vendaServicos();
    // This UPDATE comes after the sale was built, so the same branch data are also set by hand on
    // the sale's own branch object. The session is refreshed separately, through DefineFilial.
    banco.executar("UPDATE FILIAIS SET GERARETENCAOISS = 1, CGC = '11222333000144', TELEFONE = '11-55556666', "
                   "CEP = '01310-100', RAZAOSOCIAL = 'PRESTADORA' WHERE CODEMPRESA = '01'");
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    v->vCabecalho->GetFilial()->SetCgc(QStringLiteral("11222333000144"));
    v->vCabecalho->GetFilial()->SetTelefone(QStringLiteral("11-55556666"));
    v->vCabecalho->GetFilial()->SetCep(QStringLiteral("01310-100"));
    v->vCabecalho->GetFilial()->SetRazaosocial(QStringLiteral("PRESTADORA"));
    v->vCabecalho->GetCliente()->SetRetemiss(QStringLiteral("S"));
    v->vCabecalho->GetCliente()->SetInscmunicipal(QStringLiteral("998877"));
    // The two services, skipping the goods at position 1. The values are 5% of 200 and 5% of 50.
    for (int i : {0, 2}) {
        TISS& iss = *v->vItens->GetItem(i)->GetImpostos()->GetISS();
        iss.SetAliquota(5);
        iss.SetValor(i == 0 ? 10 : 2.5);
    }
    v->vItens->GetItem(2)->SetDescricaoLivre(QStringLiteral("INSTALACAO DO PAINEL"));

    const std::unique_ptr<TObjRPS> rps = emissor()->MontaRPS(*v);

    EXPECT_TRUE(rps->GetDataEmissao().startsWith(QStringLiteral("2026-03-10T")));
    // A date of 10 characters, the T and a time of 8; the time itself is not compared.
    EXPECT_EQ(rps->GetDataEmissao().size(), 19);
    EXPECT_EQ(QStringList({rps->GetNumeroRPS(), rps->GetSerieRPS(), rps->GetSeriePrestador(), rps->GetStatusRPS(),
                           rps->TipoPedido, rps->CodPedido, rps->CodCliente}),
              QStringList({"00000123", "A", "A", "1", "55", "00000001", "00000001"}));
    // The ISS is 10 + 2.50 and the rate of 5 is sent as a fraction. The net value stays at 250.00:
    // the withheld ISS is not taken off it.
    EXPECT_EQ(
        QStringList({rps->GetValorServicos(), rps->GetValorIss(), rps->GetAliquota(), rps->GetValorLiquidoNfse()}),
        QStringList({"250.00", "12.50", "0.05", "250.00"}));
    // Withheld by the customer, outside the cities and standards that send
    // the withheld value.
    EXPECT_EQ(rps->GetIssRetido(), QStringLiteral("1"));
    EXPECT_TRUE(rps->GetValorIssRetido().isEmpty());
    // One stretch per service with its quantity, text and line total, joined by " /// ". The free
    // description is used here, while the item list further down keeps the product's own.
    EXPECT_EQ(rps->GetDiscriminacao(),
              QStringLiteral("2 CONSERTO  - R$200,00 /// 1 INSTALACAO DO PAINEL  - R$50,00"));
    // Two items for a sale of three: the goods are left out.
    ASSERT_EQ(rps->Itens.size(), 2);
    // Item values carry a decimal comma, whereas the totals above carry a point.
    EXPECT_EQ(QStringList({rps->Itens[0].Descricao, rps->Itens[0].Quantidade, rps->Itens[0].ValorUnitario,
                           rps->Itens[0].ValorTotal, rps->Itens[0].Unidade}),
              QStringList({"CONSERTO", "2", "100,00", "200,00", "UN"}));
    EXPECT_EQ(rps->Itens[1].Descricao, QStringLiteral("INSTALACAO"));
    // The customer's document fills the CNPJ field and leaves the CPF field empty.
    EXPECT_EQ(QStringList({rps->GetCNPJTomador(), rps->GetCPFTomador(), rps->GetRazaoSocialTomador(),
                           rps->GetInscricaoMunicipalTomador(), rps->GetNomeMunicipioCliente()}),
              QStringList({"12345678000199", "", "CLIENTE DE TESTE", "998877", "CIDADE"}));
    // The telephone is split at its hyphen into area code and number, and the postal code loses
    // its hyphen.
    EXPECT_EQ(QStringList({rps->GetCNPJPrestador(), rps->GetRazaoSocialPrestador(), rps->GetDDDPrestador(),
                           rps->GetTelefonePrestador(), rps->GetCEPPrestador(), rps->GetOptanteSimplesNacional()}),
              QStringList({"11222333000144", "PRESTADORA", "11", "55556666", "01310100", "2"}));

    // A customer that does not withhold in Brasília pays no ISS on the RPS.
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00002', 'BRASILIA', 'DF', "
                   "'5300108')");
    // The items still carry their ISS of 10 and 2.50, so the 0.00 below comes from the city
    // together with the customer's "N", not from a sale without tax.
    banco.executar("UPDATE FILIAIS SET CODCIDADE = '00002' WHERE CODEMPRESA = '01'");
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    v->vCabecalho->GetCliente()->SetRetemiss(QStringLiteral("N"));
    const std::unique_ptr<TObjRPS> brasilia = emissor()->MontaRPS(*v);
    EXPECT_EQ(brasilia->GetValorIss(), QStringLiteral("0.00"));
    EXPECT_EQ(brasilia->GetIssRetido(), QStringLiteral("2"));
}

// Keeps one sale and changes what was paid, step by step, so the amounts build up from one check
// to the next. Whatever was paid, the lines must add up to the 250 of services.
TEST_F(EmissorNFSe, PagamentosDoRPSFechamComOTotalDeServicos)
{
    cenario.operacao = {{QStringLiteral("GERAREC"), QStringLiteral("'S'")}};
    auto v = vendaServicos();
    // A new RPS for each call, so lines of an earlier step do not pile up. The payments themselves
    // are read again from the sale and from DOCUREC.
    const auto montar = [&] {
        TObjRPS rps;
        emissor()->MontaPagamentosRPS(*v, rps, nullptr);
        return linhas(rps);
    };

    // Nothing paid: one cash line of the services total.
    v->vPagamentos = std::make_shared<TColPagamentos>();
    EXPECT_EQ(montar(), QStringList{QStringLiteral("1 10/03 250.00  1")});

    // Cash and receivables short of the total: the rest as "OUTROS".
    v->vPagamentos->SetDinheiro(50);
    receber("000001", 100);
    // 50 + 100 leaves 100 to reach 250. The added line carries the day of issue, not a due date.
    EXPECT_EQ(montar(), QStringList({QStringLiteral("1 10/03 50.00  1"), QStringLiteral("2 10/04 100.00 000001 3"),
                                     QStringLiteral("3 10/03 100.00 OUTROS 3")}));

    // More than the total: one line of the total.
    receber("000002", 150);
    // 50 + 100 + 150 gives 300, so the real lines are dropped, the cash included, and a single one
    // takes their place.
    EXPECT_EQ(montar(), QStringList{QStringLiteral("1 10/03 250.00 OUTROS 3")});

    // Exactly the total (within a tenth of a cent) is kept as it is.
    banco.executar("UPDATE DOCUREC SET VALORDOCTO = 99.9995 WHERE CODDOCTO = '000002'");
    // 50 + 100 + 99.9995 gives 249.9995, short by 0.0005. Without the tolerance this would gain an
    // "OUTROS" line of 0.00.
    EXPECT_EQ(montar(), QStringList({QStringLiteral("1 10/03 50.00  1"), QStringLiteral("2 10/04 100.00 000001 3"),
                                     QStringLiteral("3 10/04 100.00 000002 3")}));
}

// The payment type of a receivable depends on two fields: TIPOVINCULO tells whether it is a card,
// and the card's MODELOCARTAO then picks the type.
TEST_F(EmissorNFSe, PagamentosEmCartaoPeloModeloDoConvenio)
{
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME, MODELOCARTAO) VALUES ('0001', 'DEBITO', 0)");
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME, MODELOCARTAO) VALUES ('0002', 'CREDITO', 1)");
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME, MODELOCARTAO) VALUES ('0003', 'OUTRO', 2)");
    // Receivables 1 to 3 cover the three card models, under both link types taken as cards. The
    // fourth has a card link but no card code, and the fifth a card code under link "C"; both must
    // be treated as ordinary receivables.
    receber("000001", 10, "0001", "A");
    receber("000002", 20, "0002", "S");
    receber("000003", 30, "0003", "A");
    receber("000004", 40, "", "A");
    receber("000005", 50, "0001", "C");
    auto lista = TFormaPagamentoBO::getInstancia(cn(), QStringLiteral("01"))
                     ->RetornaReceber(QStringLiteral("01"), QStringLiteral("5500000001"));
    ASSERT_TRUE(lista);

    TObjRPS rps;
    emissor()->AdicionaPagamentosRPS(*lista, rps, nullptr);
    QStringList tipos;
    for (const TObjRPSPagamento& p : rps.Pagamentos)
        tipos << p.Documento + QLatin1Char(':') + p.TipoPagamento;
    // Sorted because the order in which the receivables come back is not under test.
    tipos.sort();
    // Model 0 gives 4, model 1 gives 5 and model 2 leaves the type empty; the receivables that are
    // not cards give 3.
    EXPECT_EQ(tipos, QStringList({"000001:4", "000002:5", "000003:", "000004:3", "000005:3"}));

    // A branch whose NFS-e leaves card payments out.
    TParanfse semCartao;
    semCartao.SetENVIARPAGAMENTOCARTAO(0);
    TObjRPS sem;
    emissor()->AdicionaPagamentosRPS(*lista, sem, &semCartao);
    tipos.clear();
    for (const TObjRPSPagamento& p : sem.Pagamentos)
        tipos << p.Documento;
    tipos.sort();
    // 000003 goes out as well, although its type was empty: the filter goes by the card link and
    // not by the type written on the line.
    EXPECT_EQ(tipos, QStringList({"000004", "000005"}));
}

// Both texts are built over a collection of sales and must name a repeated city or printer once.
TEST_F(EmissorNFSe, CidadesDosServicosEImpressorasDosCupons)
{
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'CAMPINAS', 'SP')");
    auto v = vendaServicos();
    // The two services share the city, so a text that listed it per item would show CAMPINAS/SP
    // twice.
    v->vItens->GetItem(0)->SetCodCidadeServPrest(QStringLiteral("00003"));
    v->vItens->GetItem(2)->SetCodCidadeServPrest(QStringLiteral("00003"));
    TColVendaNF vendas;
    // The sale now belongs to the collection and v is empty from here on; later steps reach it
    // through GetItem(0).
    vendas.Adiciona(std::shared_ptr<TVendaNF>(std::move(v)));
    QString texto;
    emissor()->RetornaMunicipiosServico(vendas, QStringLiteral(", "), texto);
    EXPECT_EQ(texto, QStringLiteral("Serviço(s) prestado(s) no(s) município(s): CAMPINAS/SP"));

    // Three printers, two of them with the same serial.
    for (const char* maquina : {"001", "002", "003"})
        banco.executar(QStringLiteral("INSERT INTO PDVFISC (MAQUINA, CODEMPRESA, MARCA, MODELO, NUMSERIEDESCRIPTOGRAFADO) "
                                      "VALUES ('%1', '01', 'MARCA%1', 'MOD', '%2')")
                           .arg(QLatin1String(maquina),
                                QLatin1String(maquina) == QLatin1String("003") ? QStringLiteral("S2") : QStringLiteral("S1")));
    // Ties coupon 000009 of each register to its machine. The machine has four digits here and
    // three in PDVFISC, so 0001 has to be matched with 001.
    for (const char* pdv : {"0001", "0002", "0003"})
        banco.executar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '%1', "
                                      "'000009', '0%2')")
                           .arg(QLatin1String(pdv), QLatin1String(pdv).right(3)));
    TVendaNF& venda = *vendas.GetItem(0);
    venda.Cupons = std::make_shared<TColNFeCupom>();
    // The order code of a coupon joins two digits of the register and six of the coupon: 01000009
    // leads to PDV 0001, coupon 000009, and from there to printer 001.
    for (const char* pedido : {"01000009", "02000009", "03000009"}) {
        auto cupom = std::make_unique<TNFeCupom>();
        cupom->SetCodempresa(QStringLiteral("01"));
        cupom->SetCodpedido(QLatin1String(pedido));
        venda.Cupons->Add(std::move(cupom));
    }
    // Receives the text left by the cities call; the result starts with the printers' own heading,
    // so the old content is replaced and not extended.
    emissor()->RetornaDadosImpressorasFiscais(vendas, texto);
    // Three coupons but two printers, since 001 and 002 share serial S1.
    EXPECT_EQ(texto.count(QStringLiteral("marca: ")), 2) << texto.toStdString();
    // Stops before the digits of the brand, leaving open which of the two printers with serial S1
    // is the one named.
    EXPECT_TRUE(texto.startsWith(QStringLiteral(" Dados da(s) impressora(s) fiscal(is): marca: MARCA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("/ marca: MARCA003 modelo: MOD série: S2")));
}

}  // namespace teste_model_fiscal_emissao_emissor_nfse_test
