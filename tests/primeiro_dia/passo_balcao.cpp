// The counter sale of the first day: the counter's settings in the local
// order parameters, with the shop's cash accounts registered from the "+"
// beside the goods' account; "Lançamentos" refused until that account is
// set; then, with what the line's cash system keeps, a sale keyed in
// "Lançamentos" and closed in "Finalizar Venda", part in cash and the rest
// on the payment term.
#include "primeiro_dia/primeiro_dia.h"

#include "core/screens/radio_group.h"

#include <QPointer>

namespace primeiro_dia {

// The local order parameters the counter needs: the operation its orders
// use, typed and left with Enter, and the cash account of the goods it
// sells. A new database has no cash account: the one typed is refused, and
// the "+" beside it opens "Cadastro de Contas Caixa", where the clerk
// registers the three levels of a credit account for the goods sold. The
// OK asks for the document types of the counter's receivables.
void PrimeiroDia::ajustarParametrosDoBalcao()
{
    QWidget* locais = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Parâmetros"), QStringLiteral("Locais")});
    ASSERT_NE(locais, nullptr);
    teclar(locais, "CodOperLanca", QStringLiteral("1"));
    tecla(locais, Qt::Key_Return);
    EXPECT_EQ(filho(locais, "CodOperLanca")->text(), codigos.operacao);
    EXPECT_EQ(filho<QComboBox>(locais, "MostraLancamento")->currentText(), QStringLiteral("VENDA"));
    EXPECT_EQ(vistas(), "");

    teclar(locais, "MercContCx", QStringLiteral("0000001"));
    tecla(locais, Qt::Key_Return);
    EXPECT_EQ(vistas(), "Conta Caixa não Cadastrada!");
    EXPECT_EQ(filho(locais, "MercContCx")->text(), QStringLiteral(".."));
    dialogos->limpar();
    QWidget* contas = abertaPeloBotao(locais, "BtMaisMercContCx");
    ASSERT_NE(contas, nullptr);
    EXPECT_EQ(contas->windowTitle(), QStringLiteral("Cadastro de Contas Caixa"));
    struct ContaNova {
        const char* codigo;
        const char* descricao;
    };
    for (const ContaNova& conta : {ContaNova{"01", "receitas"}, ContaNova{"0101", "vendas"},
                                   ContaNova{"0101001", "vendas de mercadorias"}}) {
        SCOPED_TRACE(conta.codigo);
        if (filho<QAbstractButton>(contas, "BtInc")->isEnabled())
            clicar(contas, "BtInc");
        teclar(contas, "ContaCx", QLatin1String(conta.codigo));
        tecla(contas, Qt::Key_Return);
        teclar(contas, "Descricao", QLatin1String(conta.descricao));
        // The group is a credit account; its sub-accounts take its nature.
        if (QLatin1String(conta.codigo) == QLatin1String("01"))
            escolher(contas, "DC", 1);
        clicar(contas, "BtOk");
        EXPECT_EQ(vistas(), "");
        dialogos->limpar();
    }
    clicar(contas, "BtSair");
    QApplication::processEvents();
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CONTACX || ':' || DC || ':' || TRIM(DESCRICAO), ' ') FROM (SELECT * "
                                   "FROM PCONTAS ORDER BY CONTACX)")),
              "01:C:RECEITAS 0101:C:VENDAS 0101001:C:VENDAS DE MERCADORIAS");
    codigos.contaCaixa = QStringLiteral("0101001");
    voltarPara(locais);

    teclar(locais, "TpDocPDVN", QStringLiteral("DP"));
    teclar(locais, "TpDocPdvCart", QStringLiteral("DP"));
    clicar(locais, "BtOk");
    EXPECT_EQ(vistas(), "");
    // The account is stored empty.
    EXPECT_EQ(linha(QStringLiteral("SELECT CODOPERLANC || '|' || COALESCE(TRIM(MERCCONTCX), '') || '|' FROM PARAPED")),
              "001||");
}

// "Lançamentos" opens only once the goods' cash account is set, which a
// new database cannot give it (above).
void PrimeiroDia::abrirLancamentos()
{
    QAction* lancamentos = itemMenu({QStringLiteral("&Movimentos"), QStringLiteral("&Lançamentos")});
    ASSERT_NE(lancamentos, nullptr);
    EXPECT_TRUE(lancamentos->isEnabled());
    const int antes = janela->AreaMdi()->subWindowList().size();
    lancamentos->trigger();
    QApplication::processEvents();
    EXPECT_EQ(vistas(), "Conta Caixa de Mercadoria não foi definida!");
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), antes);
    dialogos->limpar();
}

namespace {

const QString kBalcaoGerente = QStringLiteral("GERENTE");
const QString kBalcaoSenhaGerente = QStringLiteral("Ger#2024");

}  // namespace

// The branch's cash-posting period and its initial cash balance come from
// the line's cash system ("Cadastro de parâmetros do caixa", "Movimento –
// Período de lançamentos do caixa"), which this program only reads. The
// rows are those the shop keeps there: the period around today and a zero
// balance opened before it.
void PrimeiroDia::receberCaixaDaRetaguarda()
{
    const QDate hoje = QDate::currentDate();
    consultaTeste::executar(cn.get(), QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) "
                                                     "VALUES ('01', '%1', '%2')")
                                          .arg(hoje.addDays(-10).toString(Qt::ISODate),
                                               hoje.addDays(10).toString(Qt::ISODate)));
    consultaTeste::executar(cn.get(), QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) "
                                                     "VALUES ('01', '%1', 'S', 0)")
                                          .arg(hoje.addDays(-20).toString(Qt::ISODate)));
}

// The goods' cash account typed in the local order parameters and left
// with Enter: the account is found and shown with its levels' dots.
void PrimeiroDia::definirContaDoBalcao()
{
    QWidget* locais = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Parâmetros"), QStringLiteral("Locais")});
    ASSERT_NE(locais, nullptr);
    teclar(locais, "MercContCx", codigos.contaCaixa);
    tecla(locais, Qt::Key_Return);
    EXPECT_EQ(vistas(), "");
    EXPECT_EQ(filho(locais, "MercContCx")->text(), QStringLiteral("01.01.001"));
    clicar(locais, "BtOk");
    EXPECT_EQ(vistas(), "");
    EXPECT_EQ(linha(QStringLiteral("SELECT CODOPERLANC || '|' || MERCCONTCX FROM PARAPED")), "001|0101001");
}

// A manager of the shop in the user register: active, "É Gerente".
void PrimeiroDia::cadastrarGerente()
{
    QWidget* usuarios = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Usuarios")});
    ASSERT_NE(usuarios, nullptr);
    clicar(usuarios, "BtInc");
    for (const auto& [campo, texto] : {std::pair{"Usuario", QStringLiteral("gerente")},
                                       std::pair{"Senha", kBalcaoSenhaGerente},
                                       std::pair{"ReSenha", kBalcaoSenhaGerente}}) {
        teclar(usuarios, campo, texto);
        tecla(usuarios, Qt::Key_Return);
    }
    marcar(usuarios, "ckGerente");
    marcar(usuarios, "chHabilitado");
    clicar(usuarios, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(usuarios);
    EXPECT_EQ(linha(QStringLiteral("SELECT GERENTE || '|' || ATIVO FROM CADUSUA WHERE USUARIO = '%1'")
                        .arg(kBalcaoGerente)),
              "S|S");
}

// The sale's operation type altered to integrate with the cash always. The
// integration is among the fields an alteration opens only with the
// release: the clerk asks for it and the manager gives his password.
void PrimeiroDia::integrarOperacaoAoCaixa()
{
    QWidget* operacoes = abrir({QStringLiteral("C&adastros"), QStringLiteral("Tipo de &Operações")});
    ASSERT_NE(operacoes, nullptr);
    clicar(operacoes, "BtAlt");
    teclar(operacoes, "CodOper", QStringLiteral("1"));
    dialogos->responder(true);
    roteiro.enqueue([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Senha Alçada"));
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("EdUsuario")), kBalcaoGerente);
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("EdSenha")), kBalcaoSenhaGerente);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        return d.result();
    });
    tecla(operacoes, Qt::Key_Return);
    EXPECT_EQ(vistas(), "O sistema irá permitir que você altere apenas alguns campos no cadastro de tipo "
                        "de operação.\rCaso necessite alterar todos os campos, informe a senha de "
                        "liberação.\r\rDeseja informar a senha?");
    dialogos->limpar();
    EXPECT_EQ(filho(operacoes, "Descricao")->text(), QStringLiteral("VENDA"));
    auto* integracao = filho<TRadioGroup>(operacoes, "IntCxa");
    ASSERT_NE(integracao, nullptr);
    trazerAba(integracao);
    EXPECT_TRUE(integracao->isEnabled());
    escolher(operacoes, "IntCxa", 1);
    clicar(operacoes, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(operacoes);
    EXPECT_EQ(linha(QStringLiteral("SELECT INTCXA || '|' || INFCONTACXA FROM CDOPERC WHERE CODOPER = '001'")), "2|S");
}

// The day's first counter sale: the customer and the seller in the
// header, three of the product without lots, F12 to "Finalizar Venda",
// 50,00 in cash and the rest on the 30-day term, F12 to close. The
// lot-controlled product is left to the invoice: the counter's grid would
// take it, but asks for no lot. The print of a new installation has no
// layout: the clerk is told so and cancels it.
void PrimeiroDia::venderNoBalcao()
{
    const auto estoque = [this] {
        return valor(QStringLiteral("SELECT COALESCE(SUM(ESTOQUE), 0) FROM COMPPROD WHERE CODPROD = '%1'")
                         .arg(codigos.produto))
            .toDouble();
    };
    const double estoqueAntes = estoque();
    QWidget* lanca = abrir({QStringLiteral("&Movimentos"), QStringLiteral("&Lançamentos")});
    ASSERT_NE(lanca, nullptr);
    EXPECT_EQ(vistas(), "");
    tecla(lanca, Qt::Key_F2);
    digitar(lanca, "CodCliente", codigos.cliente);
    EXPECT_EQ(filho(lanca, "MostraCliente")->text(), QStringLiteral("MARIA DA SILVA"));
    digitar(lanca, "CodVendedor", codigos.vendedor);
    EXPECT_EQ(filho(lanca, "MostraVendedor")->text(), QStringLiteral("ANA SOUZA"));
    auto* grade = filho<QTableWidget>(lanca, "GridProd");
    ASSERT_NE(grade, nullptr);
    // The current cell's editor (opened by the clerk unless the grid opened
    // it already), typed in and left with Enter.
    const auto celula = [&](const QString& Texto) {
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == grade || !grade->isAncestorOf(editor)) {
            grade->editItem(grade->item(grade->currentRow(), grade->currentColumn()));
            editor = QApplication::focusWidget();
        }
        ASSERT_TRUE(editor && editor != grade && grade->isAncestorOf(editor));
        QTest::keyClicks(editor, Texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    grade->setFocus();
    grade->setCurrentCell(0, 0);
    ASSERT_NO_FATAL_FAILURE(celula(codigos.produto));
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("MARTELO UNHA 27MM"));
    EXPECT_EQ(grade->currentColumn(), 3);
    ASSERT_NO_FATAL_FAILURE(celula(QStringLiteral("3")));
    EXPECT_EQ(grade->item(0, 6)->text(), QStringLiteral("120,00"));
    EXPECT_EQ(filho(lanca, "TotalPedido")->text(), QStringLiteral("120,00"));
    EXPECT_EQ(vistas(), "");

    tecla(lanca, Qt::Key_F12);
    // The closing frees itself once it has closed the sale.
    QPointer<QWidget> fechamento = janela->findChild<QWidget*>(QStringLiteral("FPDVEnc"));
    ASSERT_NE(fechamento.data(), nullptr);
    EXPECT_TRUE(fechamento->isVisible());
    EXPECT_EQ(fechamento->windowTitle(), QStringLiteral("Finalizar Venda"));
    QApplication::setActiveWindow(fechamento);
    QApplication::processEvents();
    EXPECT_EQ(filho(fechamento, "TotalVenda")->text(), QStringLiteral("120,00"));
    EXPECT_EQ(QApplication::focusWidget(), filho(fechamento, "Entrada"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(filho(fechamento, "ValorPago")->text(), QStringLiteral("50,00"));
    // F9: the term page, the customer of the order, the rest to receive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), filho(fechamento, "CodPrazo"));
    EXPECT_EQ(filho(fechamento, "ValorRec")->text(), QStringLiteral("70,00"));
    EXPECT_EQ(filho(fechamento, "CodCliente")->text(), codigos.cliente);
    digitar(fechamento, "CodPrazo", codigos.prazo);
    clicar(fechamento, "BtOkRec");
    EXPECT_EQ(vistas(), "");
    EXPECT_EQ(filho(fechamento, "ValorPago")->text(), QStringLiteral("120,00"));
    EXPECT_EQ(filho(fechamento, "Troco")->text(), QStringLiteral("0,00"));

    roteiro.enqueue([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("TelaImp"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtCancelar")), Qt::LeftButton);
        return d.result();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(vistas(), "Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.");
    dialogos->limpar();
    // The closing goes; "Lançamentos" waits for the next order.
    EXPECT_TRUE(!fechamento || !fechamento->isVisible());
    EXPECT_EQ(filho(lanca, "TotalPedido")->text(), QStringLiteral("0,00"));

    // The day's other orders and their rows are not the counter's.
    const QString pedido = QStringLiteral("00000001");
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(TIPOPEDIDO || '/' || CODPEDIDO || '/' || FATURADO || '/' || CODCLIENTE "
                                   "|| '/' || CODVENDEDOR || '/' || CODPRAZO) FROM PEDIDOC WHERE TIPOPEDIDO = '55'")),
              ("55/" + pedido + "/S/" + codigos.cliente + "/" + codigos.vendedor + "/" + codigos.prazo).toStdString());
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODPROD || '/' || CAST(QUANTIDADE AS INTEGER)) FROM PEDIDOI WHERE "
                                   "TIPOPEDIDO = '55'")),
              (codigos.produto + "/3").toStdString());
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CAST(VLRDINHEIRO AS NUMERIC(9, 2)) || '/' || "
                                   "CAST(VLRRECEBER AS NUMERIC(9, 2)) || '/' || CAST(COALESCE(VLRTROCO, 0) AS "
                                   "NUMERIC(9, 2)) || '/' || CODPRAZO) FROM ENCEFAT WHERE TIPOPEDIDO = '55'")),
              ("50.00/70.00/0.00/" + codigos.prazo).toStdString());
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CONTACX || '/' || CAST(VALORMOV AS NUMERIC(9, 2)) || '/' || DC || "
                                   "'/' || NUMDOCORIG || '/' || CAST(DT_MOVIMENTO - CAST('TODAY' AS DATE) AS "
                                   "INTEGER)) FROM MOVIMEN WHERE NUMDOCORIG STARTING WITH '55'")),
              (codigos.contaCaixa + "/50.00/C/55" + pedido + "/0").toStdString());
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODCLIENTE || '/' || TIPODOCTO || '/' || CAST(VALORDOCTO AS "
                                   "NUMERIC(9, 2)) || '/' || CAST(DT_VENCIMENTO - CAST('TODAY' AS DATE) AS "
                                   "INTEGER)) FROM DOCUREC WHERE NUMDOCORIG STARTING WITH '55'")),
              (codigos.cliente + "/DP/70.00/30").toStdString());
    EXPECT_DOUBLE_EQ(estoqueAntes - estoque(), 3);
}

}  // namespace primeiro_dia
