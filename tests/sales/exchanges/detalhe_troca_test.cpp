/*
 * Drives the exchange item detail dialog's engine against a fake view, scripted messages and a
 * test database. A test first writes the settings and rows it needs, then creates the engine and
 * starts it either for a plain item or for one with serial or lot complements. The fake view fires
 * no events of its own, so a test puts text or an index into it and calls the matching handler
 * itself. Outcomes are read back from the view's recorded state, the messages shown, and the
 * result and complement lists the engine hands over on OK.
 */
#include "detalhe_troca_teste.h"

#include "core/texto/conversao_texto.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_detalhe_troca {

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds to the shared fixture the two ways of starting the dialog, plus helpers for reading and
// typing in its grids. The keys in origem, itemTrocado and the rows the tests insert must stay in
// step: order 51/00000500, item 7, product 000010, exchange 2600000001 row 1.
class DetalheTroca : public DetalheTrocaTeste {
protected:
    // The dialog as the entry opens it for an item without complements.
    TDetalheTroca& detalhar(double Quantidade, double Credito, const QString& CodMotivo = {},
                            double QtdeDisponivel = 2, double Unitario = 10, const QString& CodProd = u"000011"_s)
    {
        // A new engine replaces the previous one here, so a reference returned by an earlier call
        // dangles. The view is not renewed, so tests that start the dialog again reset tela
        // themselves.
        cria();
        IDetalheTroca::TDetalhe d;
        d.Quantidade = Quantidade;
        d.ValorCredito = Credito;
        d.CodMotivo = CodMotivo;
        // The quantity and credit in d are what the dialog opens with, while QtdeDisponivel and
        // Unitario are the ceilings they are checked against.
        motor->IniciarDetalhe(d, u"55"_s, QtdeDisponivel, Unitario, CodProd);
        return *motor;
    }
    // The origin invoice order 51/00000500, its item 7 of product 000010.
    static IDetalheTroca::TOrigemComplementos origem(bool Serie, bool Lote)
    {
        // Available quantity 3 differs from the quantities the serial and lot tests open with, so
        // a field showing 3 can only have come from the origin.
        IDetalheTroca::TOrigemComplementos o;
        o.QtdeDisponivel = 3;
        o.ValorUnitario = 10;
        o.CodProd = u"000010"_s;
        o.TipoPedido = u"51"_s;
        o.CodPedido = u"00000500"_s;
        o.Fracionado = u"S"_s;
        o.ControlaSerie = Serie;
        o.ControlaLote = Lote;
        o.IdItem = 7;
        o.IdTroca = u"2600000001"_s;
        o.IdItemTroca = 1;
        return o;
    }
    // Row 1 of exchange 2600000001, taken from item 7 of that order.
    void itemTrocado() const
    {
        // Parent row for the complement rows the serial and lot tests insert; it ties exchange row
        // 1 to the order item that sold the goods.
        executar(u"INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, "
                 "CODDOCTOORIGEM, IDITEMDOCORIGEM) VALUES ('2600000001', 1, '000010', '01', '51', '00000500', 7)"_s);
    }
    QStringList linhas(TClientDataSet& Ds)
    {
        // One string per row, with the fields in dataset order joined by a bar, as in L1|2|0.5.
        // The walk leaves the cursor past the last row, so a caller that then needs a current row
        // has to position it again.
        QStringList r;
        for (Ds.First(); !Ds.Eof(); Ds.Next()) {
            QStringList campos;
            for (int c = 0; c < Ds.FieldCount(); ++c)
                campos << Ds.Fields(c).AsString();
            r << campos.join(u'|');
        }
        return r;
    }
    void qtdeLote(int Linha, const QString& Texto)
    {
        // Plays the user's edit in the order the grid would: go to the row (counted from 1), set
        // the cell text, then leave column 2, the exchange quantity.
        motor->cdsLotes.SetRecNo(Linha);
        motor->cdsLotesQtdetrocaSetText(Texto);
        motor->grdLotesColExit(2);
    }
};

// The patterns of the settings give the fields' decimals; the unit and
// credit values show 4 unrounded decimals unless the header's additions
// count and (for an item without complements) the origin is a pre-sale.
TEST_F(DetalheTroca, CasasDosCamposEValoresComQuatroCasas)
{
    // Each row pairs the additions setting, the order type and the kind of item with the expected
    // decimals. The value 10.1256 reads 10,13 at two decimals and stays 10,1256 at four, so the
    // text shows which branch ran.
    const struct {
        int considera;
        const char* tipo;
        bool complementos;
        int casas;
        const char* unitario;
    } casos[] = {
        {1, "55", false, 2, "10,13"},
        {1, "51", false, 4, "10,1256"},
        {0, "55", false, 4, "10,1256"},
        {1, "51", true, 2, "10,13"},
        {0, "51", true, 4, "10,1256"},
    };
    // A quantity pattern without decimals makes 2.6 appear as 3, both in the field and in the
    // balance label.
    executar(u"UPDATE PARAMTROCAS SET MASCARAQUANT = '####0', MASCARAVALOR = '####0.00', ALTERACREDITOITEM = 1"_s);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + (c.complementos ? " complements " : " plain ")
                     + std::to_string(c.considera));
        // Written before cria() so that the engine built for this case starts with the new
        // setting.
        executar(u"UPDATE PARAMTROCAS SET CONSIDERAACRESCIMO = %1"_s.arg(c.considera));
        // A fresh view keeps texts and decimals of the previous case from satisfying this one's
        // checks.
        tela = VisaoDetalheTrocaFalsa();
        cria();
        IDetalheTroca::TDetalhe d;
        d.Quantidade = 2.6;
        d.ValorCredito = 10.1256;
        if (c.complementos) {
            // No lot movement was inserted, so the start returns false and warns. The fields are
            // filled in nevertheless, which lets the checks below serve both kinds of item.
            auto o = origem(false, true);
            o.TipoPedido = QLatin1String(c.tipo);
            o.QtdeDisponivel = 2.6;
            o.ValorUnitario = 10.1256;
            EXPECT_FALSE(motor->IniciarComplementos(d, o)) << "the order sold no lot";
        } else {
            motor->IniciarDetalhe(d, QLatin1String(c.tipo), 2.6, 10.1256, u"000011"_s);
        }
        EXPECT_EQ(tela.decimais.value(u"edtQtdeTroca"_s), 0);
        EXPECT_EQ(tela.textos.value(u"edtQtdeTroca"_s), u"3"_s);
        EXPECT_EQ(tela.textos.value(u"lblSaldo"_s), u"3"_s);
        EXPECT_EQ(tela.decimais.value(u"edtVlrCredito"_s), c.casas);
        EXPECT_EQ(tela.textos.value(u"edtVlrUnitario"_s), QLatin1String(c.unitario));
        EXPECT_EQ(tela.textos.value(u"edtVlrCredito"_s), QLatin1String(c.unitario));
        EXPECT_EQ(tela.Visivel(u"btnCasasDecimais"_s), c.casas == 4);
        EXPECT_TRUE(tela.Visivel(u"edtVlrCredito"_s));
        // The complement cases leave the warning about missing lots behind; it must not be the
        // first message when the decimals button is tested at the end.
        dialogos.limpar();
    }

    // With this setting at 0 the credit field and its label are hidden, whereas the loop above ran
    // with 1 and saw the field.
    executar(u"UPDATE PARAMTROCAS SET ALTERACREDITOITEM = 0"_s);
    tela = VisaoDetalheTrocaFalsa();
    detalhar(1, 10);
    EXPECT_FALSE(tela.Visivel(u"edtVlrCredito"_s));
    EXPECT_FALSE(tela.Visivel(u"lblVlrCredito"_s));
    EXPECT_FALSE(tela.abaSeries || tela.abaLotes);
    EXPECT_FALSE(tela.Habilitado(u"BtIncluiMotivo"_s)) << "no access to the reasons register";
    motor->btnCasasDecimaisClick();
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"Quando o parâmetro \"Desconsidera desconto do cabeçalho"_s));
}

// The quantity is rounded by its pattern and never above what is available
// (compared at two decimals), never zero, and fractions only where the
// product allows them.
TEST_F(DetalheTroca, QuantidadeConferidaNoOk)
{
    executar(u"UPDATE PARAMTROCAS SET MASCARAQUANT = '####0.000'"_s);
    executar(u"UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S'"_s);
    executar(u"INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000010', 'N')"_s);
    executar(u"INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000011', 'S')"_s);
    motivos({"DEFEITO"});
    // A null mensagem means OK must accept the entry; fica is the text left in the field
    // afterwards. Against an available 2, the entry 2,004 compares as 2,00 and passes with its
    // third decimal kept, while 2,01 is refused and the field emptied.
    const struct {
        const char* digitado;
        const char* produto;
        const char* mensagem;
        const char* fica;
    } casos[] = {
        {"2", "000011", nullptr, "2,000"},
        {"2,004", "000011", nullptr, "2,004"},
        {"2,01", "000011", "A quantidade da troca não pode ser maior que a quantidade disponível.", ""},
        {"0", "000011", "A quantidade da troca não pode ser menor ou igual a zero.", ""},
        {"", "000011", "A quantidade de troca não pode ser vazia.", "0,000"},
        {"1,5", "000010", "Esse produto não pode ser fracionado.", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        tela = VisaoDetalheTrocaFalsa();
        dialogos.limpar();
        // Credit equals the unit value and reason 1 exists, so the quantity is the only thing that
        // can stop OK.
        detalhar(1, 10, u"1"_s, 2, 10, QLatin1String(c.produto));
        tela.textos[u"edtQtdeTroca"_s] = QLatin1String(c.digitado);
        motor->btnOkClick();
        EXPECT_EQ(tela.textos.value(u"edtQtdeTroca"_s), QLatin1String(c.fica));
        if (c.mensagem) {
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(tela.foco, u"edtQtdeTroca"_s);
            EXPECT_FALSE(tela.fechada);
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            EXPECT_TRUE(tela.fechada && tela.confirmada);
            EXPECT_DOUBLE_EQ(motor->Resultado().Quantidade, QString::fromLatin1(c.fica).replace(u',', u'.').toDouble());
        }
    }
    // Left with Enter, the field runs the same check; left otherwise, none.
    tela.textos[u"edtQtdeTroca"_s] = u"5"_s;
    // The engine is still the one from the last case, with 2 available, and no key has reached it
    // yet. The first exit therefore stays silent although 5 is too much; the second follows Enter
    // and gives one message.
    dialogos.limpar();
    motor->edtQtdeTrocaExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    motor->FormKeyDown(TDetalheTroca::VK_RETURN);
    motor->edtQtdeTrocaExit();
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// The credit may not pass the unit value; a different credit warns and,
// with the setting at 0, passes without a release.
TEST_F(DetalheTroca, CreditoSemPermissaoConfigurada)
{
    motivos({"DEFEITO"});
    detalhar(1, 10, u"1"_s);
    // One cent above the unit value of 10 is enough to be refused.
    tela.textos[u"edtVlrCredito"_s] = u"10,01"_s;
    motor->btnOkClick();
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"O \"Valor Crédito Unitário\" não pode ser maior que o \"Valor Unitário\"."_s});
    EXPECT_EQ(tela.foco, u"edtVlrCredito"_s);
    EXPECT_FALSE(tela.fechada);

    dialogos.limpar();
    // The same engine goes on after the refusal: a rejected OK leaves the dialog open, and a
    // corrected value can be confirmed. The warning speaks of a user and password, yet no release
    // is requested here.
    tela.textos[u"edtVlrCredito"_s] = u"5,00"_s;
    motor->btnOkClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"O valor de crédito está diferente do valor que o item foi vendido, "
                                             "\rinforme usuário e senha para autorizar essa operação."_s});
    EXPECT_EQ(liberacao.pedidos, 0);
    ASSERT_TRUE(tela.fechada && tela.confirmada);
    EXPECT_DOUBLE_EQ(motor->Resultado().ValorCredito, 5);
    EXPECT_EQ(motor->Resultado().UsuarioLiberacao, u""_s);
}

// With the setting at 1 the logged user's permission lets the change
// through; otherwise only a release by a user who holds it, who comes
// back with the result.
TEST_F(DetalheTroca, CreditoAlteradoPorPermissaoOuLiberacao)
{
    executar(u"UPDATE PARAMTROCAS SET ALTERACREDITOITEM = 1"_s);
    motivos({"DEFEITO"});
    permissao("GERENTE", 1);
    permissao("CAIXA", 0);
    // The cases are a logged user with the permission, a release by a user who has it, a release
    // by one who has not, and a cancelled release, which an empty libera stands for.
    const struct {
        const char* logado;
        const char* libera;
        bool fecha;
        QStringList mensagens;
        const char* usuarioLiberacao;
    } casos[] = {
        {"GERENTE", "", true, {}, ""},
        {"ADMIN", "GERENTE", true, {u"O valor de crédito está diferente"_s}, "GERENTE"},
        {"ADMIN", "CAIXA", false,
         {u"O valor de crédito está diferente"_s,
          u"O usuário informado não está autorizado a alterar o credito gerado para um item de troca."_s},
         ""},
        {"ADMIN", "", false, {u"O valor de crédito está diferente"_s}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.logado) + " / " + c.libera);
        // Declared inside the loop so that it lasts for one case, and before detalhar so that the
        // engine is created with this user logged in.
        SessaoDeTeste logado{u"01"_s, QLatin1String(c.logado)};
        tela = VisaoDetalheTrocaFalsa();
        dialogos.limpar();
        liberacao.usuario = QLatin1String(c.libera);
        liberacao.pedidos = 0;
        // Starts as true so that finding false later proves the engine asked for a release and did
        // not limit it to managers.
        liberacao.somenteGerente = true;
        detalhar(1, 10, u"1"_s);
        tela.textos[u"edtVlrCredito"_s] = u"7,50"_s;
        motor->btnOkClick();
        const QStringList textos = dialogos.textos();
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same counter.
        ASSERT_EQ(textos.size(), c.mensagens.size());
        for (int i = 0; i < textos.size(); ++i)
            EXPECT_TRUE(textos[i].startsWith(c.mensagens[i])) << textos[i].toStdString();
        EXPECT_EQ(tela.fechada, c.fecha);
        if (!c.fecha) {
            EXPECT_EQ(tela.foco, u"edtVlrCredito"_s);
        }
        // Leaves out the first case, where the logged user's own permission suffices and no
        // release is requested, so the flag would still be true.
        if (*c.libera || !c.fecha) {
            EXPECT_FALSE(liberacao.somenteGerente);
        }
        EXPECT_EQ(motor->Resultado().UsuarioLiberacao, QLatin1String(c.usuarioLiberacao));
    }
}

// The reason: by number (leading zeros go), from the list by description,
// preselected from the caller, required on OK, and typed only as digits.
TEST_F(DetalheTroca, MotivoPorNumeroOuLista)
{
    // DEFEITO gets number 1 and ARREPENDIMENTO number 2, but the list is sorted by description.
    // Number 1 therefore sits at index 1 and number 2 at index 0, which exposes any mix-up of
    // number and position.
    motivos({"DEFEITO", "ARREPENDIMENTO"});
    detalhar(1, 10, u"1"_s);
    EXPECT_EQ(tela.itens.value(u"cmbMotivos"_s), (QStringList{u"ARREPENDIMENTO"_s, u"DEFEITO"_s}));
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u"1"_s);
    EXPECT_EQ(tela.indices.value(u"cmbMotivos"_s), 1);
    EXPECT_EQ(motor->Resultado().DescMotivo, u"DEFEITO"_s);

    tela = VisaoDetalheTrocaFalsa();
    detalhar(1, 10, u"99"_s);
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u""_s) << "a reason not in the list is left out";
    // The default of -1 accepts both a list that was never given an index and one set to no
    // selection.
    EXPECT_EQ(tela.indices.value(u"cmbMotivos"_s, -1), -1);
    motor->btnOkClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Motivo da troca não pode ficar em branco."_s});
    EXPECT_EQ(tela.foco, u"edtCodMotivo"_s);

    dialogos.limpar();
    // The engine remembers the last key, and the lookup on leaving the number field is exercised
    // here as an exit by Enter, so the key comes first.
    motor->FormKeyDown(TDetalheTroca::VK_RETURN);
    tela.textos[u"edtCodMotivo"_s] = u"002"_s;
    motor->edtCodMotivoExit();
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u"2"_s);
    EXPECT_EQ(tela.indices.value(u"cmbMotivos"_s), 0);
    tela.textos[u"edtCodMotivo"_s] = u"9"_s;
    motor->edtCodMotivoExit();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Motivo de troca não encontrado."_s});
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u""_s);
    // Setting the text in the fake view does not raise the change event. Called by hand, the
    // handler drops the list's old selection now that the number is empty.
    motor->edtCodMotivoChange();
    EXPECT_EQ(tela.indices.value(u"cmbMotivos"_s), -1);

    // The list: entering it blank drops it down; a pick fills the number;
    // leaving it with nothing chosen empties the field.
    motor->cmbMotivosEnter();
    EXPECT_EQ(tela.abertas, QStringList{u"cmbMotivos"_s});
    motor->cmbMotivosDropDown();
    EXPECT_EQ(tela.movidas, QStringList{u"cmbMotivos"_s});
    // Index 1 is DEFEITO, so the pick has to write its number, 1, into the field.
    tela.indices[u"cmbMotivos"_s] = 1;
    motor->cmbMotivosClick();
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u"1"_s);
    tela.indices[u"cmbMotivos"_s] = -1;
    motor->cmbMotivosExit();
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u""_s);

    // Replaces the remembered Enter with an ordinary key, so that the comma is refused below. Once
    // the keypad separator is the last key, the same comma is accepted.
    motor->FormKeyDown('A');
    EXPECT_TRUE(motor->edtCodMotivoKeyPress(u'7'));
    EXPECT_FALSE(motor->edtCodMotivoKeyPress(u'A'));
    EXPECT_FALSE(motor->edtCodMotivoKeyPress(u','));
    motor->FormKeyDown(TDetalheTroca::VK_DECIMAL);
    EXPECT_TRUE(motor->edtCodMotivoKeyPress(u','));
    EXPECT_TRUE(motor->edtVlrCreditoKeyPress(u','));
    EXPECT_FALSE(motor->edtVlrCreditoKeyPress(u'.'));
    // What the keypad's separator let through is no whole number.
    tela.textos[u"edtCodMotivo"_s] = u"1,5"_s;
    // The text 1,5 cannot be converted to an integer, and the error leaves the handler as an
    // exception instead of a message in the dialog.
    EXPECT_THROW(motor->btnOkClick(), EConvertError);
}

// With exactly one reason, leaving the credit field by Tab fills it in and
// goes on to the justification; with Enter it checks the credit instead.
TEST_F(DetalheTroca, UnicoMotivoAoSairDoCredito)
{
    motivos({"OUTRO", "DEFEITO"});
    // Removing the first reason leaves DEFEITO with number 2 at list index 0, so the field shows
    // whether the real number was used or merely a position.
    executar(u"DELETE FROM TROCA_MOTIVOS WHERE MOTIVO = 'OUTRO'"_s);
    detalhar(1, 10);
    // 9 is the key code of Tab.
    motor->FormKeyDown(9);
    motor->edtVlrCreditoExit();
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u"2"_s);
    EXPECT_EQ(tela.indices.value(u"cmbMotivos"_s), 0);
    EXPECT_EQ(tela.foco, u"edtJustificativa"_s);

    // Emptied again so that a reason filled in by the Enter path would be noticed; that path must
    // leave the field blank.
    tela.textos[u"edtCodMotivo"_s].clear();
    motor->FormKeyDown(TDetalheTroca::VK_RETURN);
    motor->edtVlrCreditoExit();
    EXPECT_EQ(tela.textos.value(u"edtCodMotivo"_s), u""_s);
}

// The counter leaves line breaks out; Enter leaves the memo for OK when
// the item has no complements.
TEST_F(DetalheTroca, ContadorDaJustificativa)
{
    detalhar(1, 10);
    EXPECT_FALSE(tela.textos.contains(u"lblContador"_s)) << "the design-time text stays until a change";
    QStringList linhas;
    for (int i = 0; i < 5; ++i)
        linhas << QString(50, QChar(u'a' + i));
    // Five lines of 50 letters make 250 characters, while the four CR LF pairs bring the raw text
    // to 258. Counting the breaks would overrun the limit.
    tela.textos[u"edtJustificativa"_s] = linhas.join(u"\r\n"_s);
    motor->edtJustificativaChange();
    EXPECT_EQ(TDetalheTroca::CaracteresJustificativa(tela.textos[u"edtJustificativa"_s]), 250);
    EXPECT_EQ(tela.textos.value(u"lblContador"_s), u"Restam 0/250 caracteres."_s);
    // A lone line feed is left out too: four letters count, and 250 - 4 gives 246.
    tela.textos[u"edtJustificativa"_s] = u"ab\ncd"_s;
    motor->edtJustificativaChange();
    EXPECT_EQ(tela.textos.value(u"lblContador"_s), u"Restam 246/250 caracteres."_s);

    motor->FormKeyDown(TDetalheTroca::VK_RETURN);
    motor->edtJustificativaExit();
    EXPECT_EQ(tela.foco, u"btnOk"_s);
    // Leaving by this button closes the dialog without confirming it.
    motor->btnSairClick();
    EXPECT_TRUE(tela.fechada && !tela.confirmada);
}

// The serials the order sold and no exchange took back, then those this
// exchange holds; the ones chosen before come marked. As many must be
// marked as the quantity.
TEST_F(DetalheTroca, SeriesDoItem)
{
    motivos({"DEFEITO"});
    for (const char* numero : {"SN-1", "SN-2", "SN-3"})
        executar(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, SEQUENCIA, "
                 "MOVATUAL, ID_ITEM) VALUES ('%1', '000010', '01', '51', '00000500', '00000001', 1, 'S', 7)"_s
                     .arg(QLatin1String(numero)));
    itemTrocado();
    // SN-2 is already held by this very exchange, so it is listed after the two free serials
    // instead of being dropped as taken.
    executar(u"INSERT INTO TROCA_ITEM_COMPLEMENTO_SERIE (IDTROCA, IDITEMTROCA, CODSERIE) "
             "VALUES ('2600000001', 1, 'SN-2')"_s);
    // The earlier choice is passed by pointer in the origin, so this dataset has to be alive when
    // the complements are started. Serials are matched through its NUMSERIE field.
    TClientDataSet escolhidos;
    escolhidos.AddField(u"NUMSERIE"_s);
    escolhidos.CreateDataSet();
    escolhidos.AppendRecord({u"SN-2"_s});

    cria();
    IDetalheTroca::TDetalhe d;
    d.Quantidade = 2;
    d.ValorCredito = 10;
    d.CodMotivo = u"1"_s;
    auto o = origem(true, false);
    o.Escolhidos = &escolhidos;
    ASSERT_TRUE(motor->IniciarComplementos(d, o));
    EXPECT_TRUE(tela.abaSeries && !tela.abaLotes);
    EXPECT_EQ(linhas(motor->cdsSeries), (QStringList{u"N|SN-1"_s, u"N|SN-3"_s, u"S|SN-2"_s}));
    EXPECT_TRUE(tela.Habilitado(u"chkTodasSeries"_s));

    // Rows count from 1. SN-2 came marked, so marking SN-1 makes two of three and the box stays at
    // N; marking SN-3 completes the set and turns it to S.
    motor->cdsSeries.SetRecNo(1);
    motor->grdSeriesDblClick();
    EXPECT_EQ(tela.textos.value(u"chkTodasSeries"_s), u"N"_s);
    motor->cdsSeries.SetRecNo(2);
    motor->grdSeriesDblClick();
    EXPECT_EQ(tela.textos.value(u"chkTodasSeries"_s), u"S"_s) << "every serial marked";
    // Three serials are marked for a quantity of 2, so OK refuses and puts the focus on the grid.
    motor->btnOkClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Informe a mesma quantidade de series e itens."_s});
    EXPECT_EQ(tela.foco, u"grdSeries"_s);
    EXPECT_FALSE(tela.fechada);

    // The cursor is still on row 2, so this second double click unmarks SN-3 and brings the count
    // down to the required two.
    motor->grdSeriesDblClick();
    EXPECT_EQ(tela.textos.value(u"chkTodasSeries"_s), u"N"_s);
    EXPECT_EQ(motor->cdsSeries.RecNo(), 2);
    motor->btnOkClick();
    ASSERT_TRUE(tela.fechada && tela.confirmada);
    // Only the kind of complement the item has is filled in; the other pointer stays null. The
    // list carries the marked rows in grid order and skips SN-3.
    const auto c = motor->TomarComplementos();
    EXPECT_FALSE(c.Lotes);
    ASSERT_TRUE(c.Series);
    ASSERT_EQ(c.Series->Count(), 2);
    EXPECT_EQ(c.Series->GetItem(0)->GetCodserie(), u"SN-1"_s);
    EXPECT_EQ(c.Series->GetItem(1)->GetCodserie(), u"SN-2"_s);
    EXPECT_EQ(c.Series->GetItem(0)->GetIdtroca(), u""_s) << "the caller fills the keys";

    // The box marks or unmarks them all, keeping the row.
    tela.textos[u"chkTodasSeries"_s] = u"S"_s;
    // The handler reads the box's new state from the view, which is why the text is set to S
    // beforehand.
    motor->chkTodasSeriesClick();
    EXPECT_EQ(linhas(motor->cdsSeries), (QStringList{u"S|SN-1"_s, u"S|SN-3"_s, u"S|SN-2"_s}));
    motor->btnLimparClick();
    EXPECT_EQ(linhas(motor->cdsSeries), (QStringList{u"N|SN-1"_s, u"N|SN-3"_s, u"N|SN-2"_s}));
    EXPECT_EQ(tela.textos.value(u"chkTodasSeries"_s), u"N"_s);
}

// An order with no serial left and no fiscal document: a warning, OK off,
// and the dialog is not shown.
TEST_F(DetalheTroca, SemSeriesNaoMostra)
{
    cria();
    IDetalheTroca::TDetalhe d;
    d.Quantidade = 1;
    // No serial movement exists for the order, so the start returns false, and a caller must take
    // that as a sign not to show the dialog.
    EXPECT_FALSE(motor->IniciarComplementos(d, origem(true, false)));
    EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhuma série disponível para esse produto nesse pedido."_s});
    EXPECT_FALSE(tela.Habilitado(u"btnOk"_s));
}

// The lots the item sold with what is still open, this exchange row's own
// quantity counted back in; typed quantities are checked against the
// lot's and their sum against the item's quantity.
TEST_F(DetalheTroca, LotesDoItem)
{
    executar(u"UPDATE PARAMTROCAS SET MASCARAQUANT = '####0.00'"_s);
    motivos({"DEFEITO"});
    for (const auto& [lote, qtde] : {std::pair{"L1", 2.0}, std::pair{"L2", 0.5}})
        executar(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE) "
                 "VALUES ('01', '51', '00000500', '000010', '%1', 7, %2)"_s.arg(QLatin1String(lote))
                     .arg(qtde));
    itemTrocado();
    // Of the 2 sold in L1, this row already holds 0.5. That leaves 1.5 open, and adding the row's
    // own 0.5 back gives the 2 expected in the second column, with 0.5 shown as the current
    // choice.
    executar(u"INSERT INTO TROCA_ITEM_COMPLEMENTO_LOTE (IDTROCA, IDITEMTROCA, CODLOTE, QUANTIDADE) "
             "VALUES ('2600000001', 1, 'L1', 0.5)"_s);

    cria();
    IDetalheTroca::TDetalhe d;
    d.Quantidade = 2;
    d.ValorCredito = 10;
    d.CodMotivo = u"1"_s;
    ASSERT_TRUE(motor->IniciarComplementos(d, origem(false, true)));
    EXPECT_EQ(linhas(motor->cdsLotes), (QStringList{u"L1|2|0.5"_s, u"L2|0.5|0"_s}));
    // The walk in linhas ended past the last row, so the cursor must return to L1 before its
    // display text is read.
    motor->cdsLotes.First();
    EXPECT_EQ(motor->cdsLotes.FieldByName(u"Qtdevendida"_s).DisplayText(), u"2,00"_s);

    // Only the exchange quantity, column 2, may be edited; entering the lot column switches
    // editing off again.
    motor->grdLotesColEnter(2);
    EXPECT_TRUE(tela.editavel.value(u"grdLotes"_s));
    motor->grdLotesColEnter(0);
    EXPECT_FALSE(tela.editavel.value(u"grdLotes"_s));

    // L2 has 0.5 available, so 0,6 is too much. After this and the unreadable x, the row must
    // still hold its former 0.
    qtdeLote(2, u"0,6"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Quantidade maior que a disponível para troca."_s});
    EXPECT_EQ(tela.foco, u"grdLotes"_s);
    qtdeLote(2, u"x"_s);
    EXPECT_EQ(dialogos.textos().last(), u"Valor inválido para o campo."_s);
    EXPECT_EQ(linhas(motor->cdsLotes), (QStringList{u"L1|2|0.5"_s, u"L2|0.5|0"_s}));

    dialogos.limpar();
    // The grid still adds up to 0.5 from L1 alone, against an item quantity of 2.
    motor->btnOkClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Informe a mesma quantidade de lotes e itens."_s});
    EXPECT_FALSE(tela.fechada);

    dialogos.limpar();
    // 1,5 and 0,5 add up to the quantity of 2 and stay within the 2 and 0.5 open in their lots.
    qtdeLote(1, u"1,5"_s);
    qtdeLote(2, u"0,5"_s);
    motor->btnOkClick();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    ASSERT_TRUE(tela.fechada && tela.confirmada);
    const auto c = motor->TomarComplementos();
    EXPECT_FALSE(c.Series);
    ASSERT_TRUE(c.Lotes);
    ASSERT_EQ(c.Lotes->Count(), 2);
    EXPECT_EQ(c.Lotes->GetItem(0)->GetCodlote(), u"L1"_s);
    EXPECT_DOUBLE_EQ(c.Lotes->GetItem(0)->GetQuantidade(), 1.5);
    EXPECT_DOUBLE_EQ(c.Lotes->GetItem(1)->GetQuantidade(), 0.5);

    // Clearing zeroes the chosen quantities but keeps the lots listed. The item quantity goes back
    // to the 3 available at the origin, not to the 2 the dialog was opened with.
    motor->btnLimparClick();
    EXPECT_EQ(linhas(motor->cdsLotes), (QStringList{u"L1|2|0"_s, u"L2|0.5|0"_s}));
    EXPECT_EQ(tela.textos.value(u"edtQtdeTroca"_s), u"3,00"_s) << "the available quantity";
    EXPECT_EQ(tela.foco, u"edtQtdeTroca"_s);
}

// Sums whose binary noise differs from the quantity still agree; a product
// not sold in fractions takes whole lot quantities only.
TEST_F(DetalheTroca, SomaDosLotesEFracoes)
{
    executar(u"UPDATE PARAMTROCAS SET MASCARAQUANT = '####0.00'"_s);
    // Stays at N for both halves of the test, so the refusal of 0,5 at the end comes from
    // Fracionado in the origin, which is S first and N afterwards.
    executar(u"UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'N'"_s);
    motivos({"DEFEITO"});
    for (const char* lote : {"L1", "L2"})
        executar(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE) "
                 "VALUES ('01', '51', '00000500', '000010', '%1', 7, 1)"_s.arg(QLatin1String(lote)));
    cria();
    IDetalheTroca::TDetalhe d;
    d.Quantidade = 0.3;
    d.ValorCredito = 10;
    d.CodMotivo = u"1"_s;
    ASSERT_TRUE(motor->IniciarComplementos(d, origem(false, true)));
    qtdeLote(1, u"0,1"_s);
    qtdeLote(2, u"0,2"_s);
    // Guards the premise: as doubles, 0.1 + 0.2 is slightly above 0.3. If the two were equal, the
    // OK below would prove nothing about tolerance.
    ASSERT_NE(0.1 + 0.2, 0.3);
    motor->btnOkClick();
    EXPECT_TRUE(tela.fechada) << dialogos.textos().join(u" | "_s).toStdString();

    tela = VisaoDetalheTrocaFalsa();
    cria();
    auto o = origem(false, true);
    o.Fracionado = u"N"_s;
    d.Quantidade = 2;
    ASSERT_TRUE(motor->IniciarComplementos(d, o));
    // The pattern asks for two decimals, yet a product not sold in fractions shows 1 and not 1,00.
    EXPECT_EQ(motor->cdsLotes.FieldByName(u"Qtdevendida"_s).DisplayText(), u"1"_s);
    // A valid 1 goes in first, so that the refused 0,5 can be seen to leave the earlier value in
    // place rather than reset it to 0.
    qtdeLote(1, u"1"_s);
    qtdeLote(1, u"0,5"_s);
    EXPECT_EQ(dialogos.textos().last(), u"Este produto não pode ser fracionado."_s);
    EXPECT_EQ(linhas(motor->cdsLotes).first(), u"L1|1|1"_s);
}

}  // namespace

}  // namespace teste_sales_exchanges_detalhe_troca
