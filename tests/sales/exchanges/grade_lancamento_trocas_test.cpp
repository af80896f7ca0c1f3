/*
 * Exercises the exchange grid by putting rows straight into ctx()'s data sets, calling the grid's
 * handlers as the form would and reading back the rows, the recorded dialogs and the state of the
 * controls. A deletion has to find its way from a line of cdsTrocas to its document in cdsCabec,
 * its item in cdsItens and its serials in cdsComplementos, so the fixture fills all four with keys
 * that tell a right match from a wrong one. Answers to questions are queued in dialogos before the
 * handler runs. Two tests also need database rows, and the last one replaces the delivery
 * redistribution with a recorder.
 */
#include "modos_lancamento_trocas_teste.h"

#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "model/estoque/entregas/entregai.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "sales/exchanges/grade_lancamento_trocas.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_grade {

using namespace Qt::Literals::StringLiterals;

// The exchange grid in include mode, enabled, beside an origin document of
// branch "01" (type and fiscal document as each test puts them) whose one
// item of product 000001 carries different item, fiscal item and line
// numbers (7, 8, 9), so that only the right key finds it.
class GradeLancamentoTrocas : public ModosLancamentoTrocasTeste {
protected:
    void SetUp() override
    {
        ModosLancamentoTrocasTeste::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here before the form is touched.
        if (IsSkipped())
            return;
        modos().FormCreate();
        dialogos.limpar();
    }
    TGradeLancamentoTrocas& grade() { return motor->Grade(); }
    // Adds one posted row, creating the data set at first use so that later rows join the earlier
    // ones. The hash gives its fields in no fixed order, so no value may depend on another having
    // been set first.
    static void poe(TClientDataSet& D, const QVariantHash& Valores)
    {
        if (!D.Active())
            D.CreateDataSet();
        D.Append();
        for (auto it = Valores.begin(); it != Valores.end(); ++it)
            D.FieldByName(it.key()).SetValue(it.value());
        D.Post();
    }
    // Puts two headers and one item. The first header, order 00000009, is a decoy: the cursor is
    // left on it, so a deletion that does not look for the line's own document fails the check on
    // CODPEDIDO. The item starts with Marcador S, which a deletion that finds it turns into N.
    void documento(const QString& Tipo, const QString& DoctoFiscal, double Quantidade, double QtdeOriginal)
    {
        poe(ctx().cdsCabec, {{u"CODEMPRESA"_s, u"01"_s}, {u"TIPOPEDIDO"_s, u"51"_s}, {u"CODPEDIDO"_s, u"00000009"_s}});
        poe(ctx().cdsCabec, {{u"CODEMPRESA"_s, u"01"_s},
                             {u"TIPOPEDIDO"_s, Tipo},
                             {u"CODPEDIDO"_s, u"00000001"_s},
                             {u"DOCTOFISCAL"_s, DoctoFiscal}});
        ctx().cdsCabec.First();
        poe(ctx().cdsItens, {{u"Marcador"_s, u"S"_s},
                             {u"Codprod"_s, u"000001"_s},
                             {u"Codgrade"_s, u"0000"_s},
                             {u"Quantidade"_s, Quantidade},
                             {u"QtdeOriginal"_s, QtdeOriginal},
                             {u"Id_item"_s, 7},
                             {u"Id_Item_Fiscal"_s, 8},
                             {u"Sequencia"_s, 9}});
    }
    // A line of the document's item (its key IdItem) with its serials.
    void linhaDoDocumento(const QString& Tipo, int IdItem, double Qtde, double QtdTrocaOrigem, int IdComp)
    {
        // Valor is 10 whatever the quantity, so the total of the remaining lines is 10 times their
        // number.
        poe(ctx().cdsTrocas, {{u"Codprod"_s, u"000001"_s},
                              {u"Codgrade"_s, u"0000"_s},
                              {u"Codemporig"_s, u"01"_s},
                              {u"Codpedido"_s, u"00000001"_s},
                              {u"Tipopedido"_s, Tipo},
                              {u"Iditemdocorigem"_s, IdItem},
                              {u"Qtdetroca"_s, Qtde},
                              {u"QtdTrocaOrigem"_s, QtdTrocaOrigem},
                              {u"Valor"_s, 10.0},
                              {u"IdComp"_s, IdComp}});
        // Serial A repeats across lines, so IdComp alone tells whose serial a row is.
        poe(ctx().cdsComplementos, {{u"IdComp"_s, IdComp}, {u"SerieLote"_s, u"S"_s}, {u"Numserie"_s, u"A"_s}});
    }
    QVariant item(const QString& Campo) { return ctx().cdsItens.FieldByName(Campo).Value(); }
    // Reads by row index rather than with First and Next, so the cursor shared with the form's
    // code stays where it is. A closed data set gives an empty list, as an emptied one does.
    QList<int> complementos()
    {
        QList<int> ids;
        TClientDataSet& c = ctx().cdsComplementos;
        for (int linha = 0; c.Active() && linha < c.RecordCount(); ++linha)
            ids << c.ValorNaLinha(linha, c.FieldByName(u"IdComp"_s).Index()).toInt();
        return ids;
    }
};

// Deleting a line gives its quantity back to its item in the document list,
// found by the key the document uses, once; its serials go with it. An item
// no longer listed keeps its quantities.
TEST_F(GradeLancamentoTrocas, ExcluirLinhaDevolveSaldo)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* fiscal;
        int idItem;
        double quantidade, original, troca, trocaOrigem;
        double esperada;
        const char* marcador;
    };
    // With an original quantity, the item gets that plus the stored exchange: 5 + 0 = 5 in the
    // first case, 3 + 2 = 5 in the third. Without one, the line's quantity is added to the item's:
    // 1 + 2 = 3 in the second. The key follows the document: 7 for type 51, 8 for type 55 with a
    // fiscal document, 9 for type 56. The last case uses 8 with type 51, so nothing matches and 1
    // stays.
    const Caso casos[] = {
        {"order item, original quantity", "51", "", 7, 1, 5, 2, 0, 5, "N"},
        {"pre-sale through its invoice", "55", "00000010", 8, 1, 0, 2, 0, 3, "N"},
        {"coupon line, stored exchange", "56", "", 9, 0, 3, 2, 2, 5, "N"},
        {"item no longer listed", "51", "", 8, 1, 5, 2, 0, 1, "S"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The rows are appended, so each case depends on PEstadoInicial having dropped those of
        // the case before; otherwise more than one line would remain below.
        modos().PEstadoInicial();
        modos().btnIncluirClick(1);
        documento(QString::fromLatin1(caso.tipo), QString::fromLatin1(caso.fiscal), caso.quantidade, caso.original);
        linhaDoDocumento(QString::fromLatin1(caso.tipo), caso.idItem, caso.troca, caso.trocaOrigem, 1);
        // A second line whose key 99 matches no item: it has to survive with its own serial, and
        // alone makes up the remaining total of 10.
        linhaDoDocumento(QString::fromLatin1(caso.tipo), 99, 1, 0, 2);
        // Adding rows leaves the cursor on the last one, so it goes back to the decoy header and
        // to the line to be deleted.
        ctx().cdsCabec.First();
        ctx().cdsTrocas.First();
        dialogos.responder(true);
        grade().excluirUmClick();
        // value(0) gives an empty string when nothing was asked, so a missing question fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).value(0), u"Deseja excluir o item \"000001\"?"_s);
        dialogos.limpar();
        // The document list moved to the line's document.
        EXPECT_EQ(ctx().cdsCabec.FieldByName(u"CODPEDIDO"_s).AsString(), u"00000001"_s);
        EXPECT_DOUBLE_EQ(item(u"Quantidade"_s).toDouble(), caso.esperada);
        EXPECT_EQ(item(u"Marcador"_s).toString(), QString::fromLatin1(caso.marcador));
        EXPECT_EQ(ctx().cdsTrocas.RecordCount(), 1);
        EXPECT_EQ(complementos(), QList<int>{2});
        EXPECT_DOUBLE_EQ(ctx().FTotalTroca, 10);
        // The other line's key is new: nothing of the deleted one comes back.
        EXPECT_EQ(ctx().ProximoIdComp(), 3);
    }
}

// "Excluir todos os itens" is offered with more than one line; it empties
// the grid and every serial and lot; the Delete key asks first and, refused,
// keeps the line and the focus on the grid.
TEST_F(GradeLancamentoTrocas, ExcluirTodosETeclaDelete)
{
    modos().btnIncluirClick(1);
    documento(u"51"_s, {}, 1, 5);
    linhaDoDocumento(u"51"_s, 7, 2, 0, 1);
    EXPECT_FALSE(tela.Habilitado(u"excluirTodos"_s));
    linhaDoDocumento(u"51"_s, 99, 1, 0, 2);
    EXPECT_TRUE(tela.Habilitado(u"excluirTodos"_s));

    dialogos.responder(false);
    // 46 is the Delete key and the second argument tells whether Ctrl is held. The handler returns
    // true after a refusal and for Ctrl+Delete alike, so the result does not tell whether a line
    // was removed; the row count does.
    EXPECT_TRUE(grade().grdItensTrocaKeyDown(46, false));
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta), QStringList{u"Deseja excluir esse item de troca?"_s});
    EXPECT_EQ(ctx().cdsTrocas.RecordCount(), 2);
    EXPECT_EQ(tela.foco, u"grdItensTroca"_s);
    // Ctrl+Delete does nothing.
    dialogos.limpar();
    EXPECT_TRUE(grade().grdItensTrocaKeyDown(46, true));
    EXPECT_TRUE(dialogos.textos().isEmpty());

    dialogos.responder(true);
    grade().excluirTodosClick();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta), QStringList{u"Deseja excluir todos os itens dessa troca?"_s});
    // The data set is closed, not just emptied, so code that runs after this has to test Active
    // before reading rows.
    EXPECT_FALSE(ctx().cdsTrocas.Active());
    EXPECT_TRUE(complementos().isEmpty());
    // The line with key 7 brings the item back to 5; the one with key 99 has no item to give
    // anything back to.
    EXPECT_DOUBLE_EQ(item(u"Quantidade"_s).toDouble(), 5);
    EXPECT_EQ(ctx().FTotalTroca, 0);
    EXPECT_FALSE(tela.Visivel(u"lblValorTroca"_s));
}

// Walk-in customers, "00000000" and deactivated customers cannot receive
// the credit; a customer the frame refuses enables the register button.
TEST_F(GradeLancamentoTrocas, ClienteQueRecebeOCredito)
{
    executar(u"DELETE FROM PARAFAT"_s);
    executar(u"INSERT INTO PARAFAT (CLIENTEAV) VALUES ('5')"_s);
    executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000007', 'INATIVO', 'N')"_s);
    executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000008', 'MARIA', 'S')"_s);
    // The shared parameters object is dropped after the SQL, so that the next use builds a new one
    // and sees 5 as the walk-in customer.
    TParametrosBO::destruirInstancia();
    modos().btnIncluirClick(1);
    struct Caso {
        const char* codigo;
        bool frameAceita;
        const char* mensagem;
        bool valido;
    };
    // The frame accepts the first three customers, so their refusal can only come from the grid's
    // own checks. The last two cases type the same active customer and differ in the frame's
    // answer alone.
    const Caso casos[] = {
        {"5", true, "Não é permitido informar cliente avulso.", false},
        {"00000000", true, "Não é permitido informar cliente avulso.", false},
        {"00000007", true, "Não é permitido informar cliente desativado.", false},
        {"00000008", false, "", false},
        {"00000008", true, "", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        dialogos.limpar();
        tela.Frames[u"vClienteCredito"_s] = caso.frameAceita;
        tela.DefinirTexto(u"vClienteCredito.edCodCliente"_s, QString::fromLatin1(caso.codigo));
        ctx().FUltimaTecla = 13;
        EXPECT_EQ(grade().vClienteCreditoedCodClienteExit(), caso.valido);
        EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta).join(u'|'), QString::fromUtf8(caso.mensagem));
        // An alert also clears the code and sends the focus back to it. Without an alert, the
        // register button is the opposite of the result.
        if (*caso.mensagem) {
            EXPECT_TRUE(tela.textos.value(u"vClienteCredito.edCodCliente"_s).isEmpty());
            EXPECT_EQ(tela.foco, u"vClienteCredito.edCodCliente"_s);
        } else {
            EXPECT_EQ(tela.Habilitado(u"btnCadClientes"_s), !caso.valido);
        }
    }
    // Leaving without Enter checks nothing.
    tela.validados.clear();
    ctx().FUltimaTecla = 9;
    EXPECT_TRUE(grade().vClienteCreditoedCodClienteExit());
    EXPECT_TRUE(tela.validados.isEmpty());
    // The customer's exchanges are offered outside the include only.
    grade().vClienteCreditoedCodClienteChange();
    // The operation is still the include begun at the top of the test; the same handler run under
    // C gives the opposite state.
    EXPECT_FALSE(tela.Habilitado(u"btnConsClientes"_s));
    ctx().FOperacao = u"C"_s;
    grade().vClienteCreditoedCodClienteChange();
    EXPECT_TRUE(tela.Habilitado(u"btnConsClientes"_s));
}

// A stored exchange in the header and the grid: one line per item numbered
// from 1, its lots and serials beside it, the product's flags ("N" for a
// product no longer registered), and a line without origin marked so.
TEST_F(GradeLancamentoTrocas, MostraTrocaGravada)
{
    // Just this product is registered here, with S for fractions and lots. The second line's
    // 999999 gets no row, which is what makes its flags N.
    executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO, CONTROLELOTE, CONTROLESERIE) VALUES ('000001', "
             "'CAFE', 'S', 'S', 'N')"_s);
    TTroca_cab troca;
    troca.SetIdtroca(u"2700000001"_s);
    troca.SetData(QDateTime(QDate(2027, 3, 10), QTime()));
    troca.SetHora(u"10:15:00"_s);
    troca.SetCodcliente(u"00000002"_s);
    auto itens = std::make_shared<TColTroca_item>();
    auto* comOrigem = new TTroca_item;
    comOrigem->SetIditemtroca(11);
    comOrigem->SetCodprod(u"000001"_s);
    comOrigem->SetCodgrade(u"0000"_s);
    comOrigem->SetTipodoctoorigem(u"51"_s);
    comOrigem->SetCoddoctoorigem(u"00000001"_s);
    comOrigem->SetCodempresadoctoorigem(u"01"_s);
    comOrigem->SetCodclienteorigem(u"00000003"_s);
    comOrigem->SetNome(u"ANA"_s);
    comOrigem->SetQuantidade(3);
    comOrigem->SetValor(30);
    comOrigem->SetQuantNoPedidoOriginal(4);
    auto lotes = std::make_shared<TColTroca_item_complemento_lote>();
    // Lots of 1 and 2 add up to the line's quantity of 3.
    for (const auto& [codigo, qtde] : {std::pair{u"L1"_s, 1.0}, std::pair{u"L2"_s, 2.0}}) {
        auto* lote = new TTroca_item_complemento_lote;
        lote->SetCodlote(codigo);
        lote->SetQuantidade(qtde);
        lotes->Add(lote);
    }
    comOrigem->SetLotes(lotes);
    itens->Add(comOrigem);
    // No document, branch or customer is set on this line, and that absence is what makes
    // ComDoctoOrigem false.
    auto* semOrigem = new TTroca_item;
    semOrigem->SetIditemtroca(12);
    semOrigem->SetCodprod(u"999999"_s);
    semOrigem->SetCodgrade(u"0000"_s);
    semOrigem->SetQuantidade(1);
    auto series = std::make_shared<TColTroca_item_complemento_serie>();
    auto* serie = new TTroca_item_complemento_serie;
    serie->SetCodserie(u"SN-1"_s);
    series->Add(serie);
    semOrigem->SetSeries(series);
    itens->Add(semOrigem);
    troca.SetItens(itens);
    // The exchange carries just the code 00000002 of the credit customer. The name comes from the
    // screen, so it has to be there before PMostraTroca builds "00000002 - BETO".
    tela.DefinirTexto(u"vClienteCredito.edMostraCliente"_s, u"BETO"_s);

    grade().PMostraTroca(troca);

    EXPECT_EQ(tela.textos.value(u"edtIdTroca"_s), u"2700000001"_s);
    EXPECT_EQ(tela.textos.value(u"edtDtTroca"_s), u"10/03/2027"_s);
    EXPECT_TRUE(tela.validados.contains(u"vClienteCredito"_s));
    TClientDataSet& t = ctx().cdsTrocas;
    ASSERT_EQ(t.RecordCount(), 2);
    // The cursor ends on the first line, though the second was added last.
    EXPECT_EQ(t.RecNo(), 1);
    // Reads the current row at each call, so the same lambda serves the second line after Next.
    const auto campo = [&t](const char* Nome) { return t.FieldByName(QString::fromLatin1(Nome)).Value(); };
    EXPECT_EQ(campo("IdComp").toInt(), 1);
    EXPECT_EQ(campo("Id").toInt(), 11);
    EXPECT_EQ(campo("DescGrade").toString(), u"0000 - GRADE PADRÃO"_s);
    // The stored quantity is remembered as already exchanged; deleting such a line adds it to the
    // item's original quantity, as in the stored coupon case above.
    EXPECT_DOUBLE_EQ(campo("QtdTrocaOrigem").toDouble(), 3);
    EXPECT_EQ(campo("Cliente").toString(), u"00000003 - ANA"_s);
    EXPECT_EQ(campo("ClienteCredito").toString(), u"00000002 - BETO"_s);
    EXPECT_EQ(campo("HoraTroca").toString(), u"10:15"_s);
    EXPECT_TRUE(campo("ComDoctoOrigem").toBool());
    EXPECT_EQ(campo("Fracionado").toString(), u"S"_s);
    EXPECT_EQ(campo("ControlaLote").toString(), u"S"_s);
    t.Next();
    EXPECT_EQ(campo("IdComp").toInt(), 2);
    EXPECT_FALSE(campo("ComDoctoOrigem").toBool());
    EXPECT_EQ(campo("Fracionado").toString(), u"N"_s);
    EXPECT_EQ(campo("ControlaSerie").toString(), u"N"_s);

    TClientDataSet& c = ctx().cdsComplementos;
    ASSERT_EQ(c.RecordCount(), 3);
    // Each row becomes one text of key, kind, lot, serial, quantity and document, with empty
    // fields leaving no gap: 1, L, L1, nothing, 1 and 00000001 give 1LL1100000001. The serial has
    // no lot, quantity or document, so it gives 2SSN-1.
    QStringList linhas;
    for (c.First(); !c.Eof(); c.Next())
        linhas << c.FieldByName(u"IdComp"_s).AsString() + c.FieldByName(u"SerieLote"_s).AsString()
                      + c.FieldByName(u"Codlote"_s).AsString() + c.FieldByName(u"Numserie"_s).AsString()
                      + c.FieldByName(u"Qtdelote"_s).AsString() + c.FieldByName(u"Coddocto"_s).AsString();
    EXPECT_EQ(linhas, (QStringList{u"1LL1100000001"_s, u"1LL2200000001"_s, u"2SSN-1"_s}));
}

// "&Entrega" redistributes the shown exchange's deliveries, and refuses an
// exchange whose lines have no delivery loaded.
TEST_F(GradeLancamentoTrocas, RedistribuicaoNaEntrega)
{
    // Records each call as number and mode, with /D added for a return, and reports success
    // without touching the deliveries.
    struct Redistribuicao : IRedistribuicaoTrocasEntrega {
        bool Redistribuir(const TColDadosTrocaControleEntrega&, TColEntregai& Entregas, const QString& Id,
                          const QString& Modo, bool Devolucao) override
        {
            chamadas << Id + u"/"_s + Modo + (Devolucao ? u"/D"_s : QString());
            (void)Entregas;
            return true;
        }
        QStringList chamadas;
    } redistribuicao;
    // Declared after the recorder, so the registration ends before the object it points to.
    Registro<IRedistribuicaoTrocasEntrega>::Substituicao registro(&redistribuicao);

    // Ownership passes to ctx() below, so the second half of the test reaches the exchange through
    // FTroca() and not through this emptied pointer.
    auto troca = std::make_unique<TTroca_cab>();
    troca->SetIdtroca(u"2700000004"_s);
    auto itens = std::make_shared<TColTroca_item>();
    itens->Add(new TTroca_item);
    troca->SetItens(itens);
    ctx().DefinirTroca(std::move(troca));
    ctx().FOperacao = u"C"_s;
    grade().btnEntregaClick();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta), QStringList{u"Pedido inválido para essa consulta."_s});
    EXPECT_TRUE(redistribuicao.chamadas.isEmpty());

    ctx().FTroca()->SetItens(std::make_shared<TColTroca_item>());
    ctx().FOperacao = u"I"_s;
    // Enabled by hand, so that the final check passes only if the click itself disabled it.
    tela.Habilitar(u"btnEntrega"_s, true);
    grade().btnEntregaClick();
    EXPECT_EQ(redistribuicao.chamadas, QStringList{u"2700000004/I"_s});
    EXPECT_FALSE(tela.Habilitado(u"btnEntrega"_s));
}

}  // namespace teste_sales_exchanges_grade
