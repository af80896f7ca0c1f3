// The first NF-e of the day: what the branch and the workstation need to
// issue one, what the registers typed before need for it, and the sale
// typed in the entry form.
#include "primeiro_dia/primeiro_dia.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_query.h"
#include "core/instalacao/rotinas_maquina.h"
#include "core/interface/impressao/impressora_padrao.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "support/autoridade_nfe_falsa.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableWidget>

namespace primeiro_dia {

// The workstation's side of the NF-e exchange: the fake authority the
// branch's addresses point at, the certificate's password and the
// authorities folder in the environment while it lives, no wait between
// the polls, the internet reached, a default printer installed and the
// clock in São Paulo's time zone.
struct EstacaoNFe {
    struct Impressora : IImpressoraPadrao {
        bool VerificarImpressoraPadrao(bool, int) override { return true; }
    };

    explicit EstacaoNFe(const PastaProgramaTemporaria& Pasta)
        : autoridade(Pasta.arquivo(QStringLiteral("autoridade")))
    {
        qputenv("MOVANTA_SENHA_CERTIFICADO", AutoridadeNFeFalsa::senhaPfx().toUtf8());
        qputenv("MOVANTA_AUTORIDADES", autoridade.pastaAutoridades().toUtf8());
        DefinirFusoHorarioMaquina(QTimeZone("America/Sao_Paulo"));
    }
    ~EstacaoNFe()
    {
        DefinirFusoHorarioMaquina(QTimeZone());
        qunsetenv("MOVANTA_SENHA_CERTIFICADO");
        qunsetenv("MOVANTA_AUTORIDADES");
    }
    AutoridadeNFeFalsa autoridade;
    Registro<TEsperaNFe>::Substituicao semEspera{[](int) {}};
    Registro<TVerificaInternetNFe>::Substituicao comInternet{[](bool) { return true; }};
    Impressora impressora;
    Registro<IImpressoraPadrao>::Substituicao comImpressora{&impressora};
};

// What the workstation needs to talk to the authority (its certificate in
// Certificados/, the certificate's password and the authorities folder in
// the environment, the signers beside the program, the certificate's name
// for the workstation), then branch 01's NF-e settings from Cadastros >
// Parâmetros > "NF-e": the homologation environment and the authority's
// addresses typed into the services' grid, the folders and the regime code
// as the screen proposes them for a Simples branch.
void PrimeiroDia::configurarNFe()
{
    nfe = std::make_shared<EstacaoNFe>(pasta);
    ASSERT_TRUE(nfe->autoridade.valido());
    QDir().mkpath(pasta.arquivo(QStringLiteral("Certificados")));
    ASSERT_TRUE(QFile::copy(nfe->autoridade.clientePfx(), pasta.arquivo(QStringLiteral("Certificados/loja.pfx"))));
    QFile::remove(TClassGerarXmlNfe::FCaminhoAssinador());
    ASSERT_TRUE(QFile::link(QStringLiteral(MOVANTA_ASSINADOR), TClassGerarXmlNfe::FCaminhoAssinador()));
    // The installation's other signers, which the send keeps up to date
    // beside the NF-e's.
    for (const char* assinador : {"QVD_Assinatura_NFS-e.exe", "QVD_Assinatura_NFC-e.exe"})
        ASSERT_TRUE(QFile::link(QStringLiteral(MOVANTA_ASSINADOR), pasta.arquivo(QLatin1String(assinador))));

    QWidget* parametros =
        abrir({QStringLiteral("C&adastros"), QStringLiteral("&Parâmetros"), QStringLiteral("NF-e")});
    ASSERT_NE(parametros, nullptr);
    EXPECT_EQ(filho(parametros, "EdtUFWS")->text(), QStringLiteral("SP"));
    EXPECT_EQ(filho<QComboBox>(parametros, "CmbCRT")->currentText(), QStringLiteral("1 - Simples Nacional"));
    // "Homologação", clicked on its circle (a wide button takes no click
    // far from its caption).
    auto* ambiente = filho<TRadioGroup>(parametros, "rgAmbiente");
    ASSERT_NE(ambiente, nullptr);
    QAbstractButton* homologacao = ambiente->Botao(1);
    EXPECT_EQ(homologacao->text().remove(QLatin1Char('&')), QStringLiteral("Homologação"));
    QTest::mouseClick(homologacao, Qt::LeftButton, {}, QPoint(homologacao->height() / 2, homologacao->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(ambiente->ItemIndex(), 1);
    auto* grade = filho<QTableWidget>(parametros, "GradeServicos");
    ASSERT_NE(grade, nullptr);
    trazerAba(grade);
    ASSERT_EQ(grade->rowCount(), 7);
    // The grid's rows: status, authorisation, its return, events,
    // disablement, protocol query, and the public query, left empty.
    const char* const servicos[] = {"NFeStatusServico4",  "NFeAutorizacao4",    "NFeRetAutorizacao4",
                                    "NFeRecepcaoEvento4", "NFeInutilizacao4", "NFeConsultaProtocolo4"};
    for (int linha = 0; linha < 6; ++linha) {
        grade->setFocus();
        grade->setCurrentCell(linha, 1);
        grade->editItem(grade->item(linha, 1));
        QApplication::processEvents();
        // The cell's editor, open in the grid.
        QLineEdit* editor = nullptr;
        for (auto* e : grade->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr) << linha;
        editor->selectAll();
        QTest::keyClicks(editor, nfe->autoridade.url(QLatin1String(servicos[linha])));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    clicar(parametros, "BtOk");
    EXPECT_EQ(vistas(), "Dados gravados com sucesso.");
    dialogos->limpar();
    if (!janela->AreaMdi()->subWindowList().isEmpty())
        fechar(parametros);
    EXPECT_EQ(linha(QStringLiteral("SELECT TIPOAMBIENTE || '|' || UFWS || '|' || VERSAOLAYOUT || '|' || CODREGTRIBUT || "
                                   "'|' || DIRETORIOXML || '|' || DIRETORIOXSD FROM PARANFE WHERE CODEMPRESA = '01'")),
              QStringLiteral("2|SP|4.00|1|%1|%2")
                  .arg(pasta.arquivo(QStringLiteral("NFe")), pasta.arquivo(QStringLiteral("NFe/Schemas")))
                  .toStdString());
    QStringList enderecos;
    for (int i = 0; i < 6; ++i)
        enderecos << QString::number(i + 1) + QLatin1Char('=') + nfe->autoridade.url(QLatin1String(servicos[i]));
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(TRIM(TIPOWS) || '=' || TRIM(URLWS), ' ') FROM (SELECT * FROM "
                                   "PARANFEWS WHERE UFWS = 'SP' AND TIPOAMB = '2' AND VERSAOXML = '4.00' ORDER BY "
                                   "TIPOWS)")),
              enderecos.join(QLatin1Char(' ')).toStdString());

    // The workstation's certificate, which this workstation's own settings
    // name.
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', :S, :T)");
    q.ParamByName(QStringLiteral("S")).SetAsString(TSessao::get()->RetornaSerialHD());
    q.ParamByName(QStringLiteral("T")).SetAsString(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                  + AutoridadeNFeFalsa::nomeCliente() + QStringLiteral("\r\n"));
    q.ExecSQL();
}

// What the NF-e asks of the registers the shop filled before it issued
// any. The customer's NF-e address: with the branch issuing NF-e the
// register opens it, asks for the customer's type and, with "Endereço
// único" ticked, fills the NF-e and delivery addresses from the main one at
// OK. The products' fiscal classification (the NCM of the invoice), which
// has its own menu item.
void PrimeiroDia::prepararCadastrosNFe()
{
    QWidget* clientes = abrirClienteEmAlteracao();
    ASSERT_NE(clientes, nullptr);
    teclar(clientes, "TipoCliente", QStringLiteral("0"));
    auto* unico = filho<QCheckBox>(clientes, "chkEnderecoUnico");
    ASSERT_NE(unico, nullptr);
    trazerAba(unico);
    EXPECT_TRUE(unico->isVisible() && unico->isEnabled());
    if (!unico->isChecked())
        QTest::mouseClick(unico, Qt::LeftButton);
    QApplication::processEvents();
    clicar(clientes, "BtOk");
    EXPECT_EQ(vistas(), "");
    dialogos->limpar();
    dialogos->responder(true);
    clicar(clientes, "BtCancelar");
    fechar(clientes);
    dialogos->limpar();
    EXPECT_EQ(linha(QStringLiteral("SELECT TIPOCLIENTE || '|' || ENDERECOENT || '|' || CODCIDADEENT || '|' || ESTADOENT "
                                   "FROM CLIENTE WHERE CODCLIENTE = '%1'")
                        .arg(codigos.cliente)),
              "0|RUA DAS FLORES|00001|SP");
    EXPECT_EQ(linha(QStringLiteral("SELECT ENDERECONFE || '|' || NUMERONFE FROM COMPCLIE WHERE CODCLIENTE = '%1'")
                        .arg(codigos.cliente)),
              "RUA DAS FLORES|12");

    QWidget* classificacoes = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"),
                                     QStringLiteral("&Classificação Fiscal")});
    ASSERT_NE(classificacoes, nullptr);
    tecla(classificacoes, Qt::Key_F2);
    codigos.classificacao = filho(classificacoes, "CodClasFis")->text();
    EXPECT_EQ(codigos.classificacao, QStringLiteral("0001"));
    teclar(classificacoes, "CodNBM", QStringLiteral("82052000"));
    teclar(classificacoes, "CodigoNCM", QStringLiteral("82052000"));
    clicar(classificacoes, "BtOk");
    EXPECT_EQ(vistas(), "");
    dialogos->limpar();
    tecla(classificacoes, Qt::Key_Escape);
    fechar(classificacoes);
    dialogos->limpar();
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODCLASFIS || '=' || CODIGONCM) FROM CLASFISC")), "0001=82052000");

    // Each product altered in turn: after a save the register waits for
    // the next code.
    QWidget* produtos = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"), QStringLiteral("&Produtos")});
    ASSERT_NE(produtos, nullptr);
    for (const QString& produto : {codigos.produto, codigos.produtoLote}) {
        SCOPED_TRACE(produto.toStdString());
        if (filho<QAbstractButton>(produtos, "BtAlt")->isEnabled())
            clicar(produtos, "BtAlt");
        teclar(produtos, "CodProd", produto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        teclar(produtos, "CodClasFis", codigos.classificacao);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        clicar(produtos, "BtOk");
        EXPECT_EQ(vistas(), "");
        dialogos->limpar();
    }
    dialogos->responder(true);
    clicar(produtos, "BtCancelar");
    fechar(produtos);
    dialogos->limpar();
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODPROD || '=' || CODCLASFIS, ' ') FROM (SELECT * FROM PRODUTO ORDER BY "
                                   "CODPROD)")),
              "000001=0001 000002=0001");
}

// The sale of the day typed in the entry form. First the NF-e series of
// this workstation, from the form's settings: "Alterar Numeração NF-e"
// opens the series screen, where the clerk confirms series 01. Then the
// header for the customer, the seller, the sale operation and the payment
// term, numbered by hand (a new installation does not number its orders),
// saved by OK.
//
// The road stops before the items, which a new database cannot take:
// neither product has stock. Unless the form's settings say "Ignora" under
// "Se o estoque do produto for insuficiente", the entry form refuses an item
// without a stock record ("Não localizou registro de estoque para o produto
// …") and, at a new database's "Bloqueia", one without available stock
// ("Não há estoque disponível."). The only screen that brings goods in is
// this form with an entry through the shop's own document, and the lots of
// an entry are typed only when the document's customer is linked to a
// supplier; a supplier cannot be saved on a new database, its accounting
// account being required ("Conta contábil não pode ficar em branco.") with
// no chart of accounts to choose from, and the "+" beside it opens no
// register.
void PrimeiroDia::digitarPedidoNFe()
{
    QWidget* dig = abrir({QStringLiteral("&Movimentos"), QStringLiteral("&Digitação/Emissão de Nf")});
    ASSERT_NE(dig, nullptr) << vistas();
    // With the branch issuing NF-e the form, as it opens, asks once a day for
    // the clock's automatic daylight saving time, which São Paulo's zone no
    // longer has.
    const QStringList avisos = dialogos->textos();
    EXPECT_TRUE(avisos.size() == 1
                && avisos.first().startsWith(QStringLiteral(
                    "  Para um correto processamento da NF-e, o relógio do Windows deve ser configurado")))
        << vistas();
    dialogos->limpar();
    roteiro.enqueue([this](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FModNF"));
        d.show();
        QApplication::processEvents();
        clicar(&d, "btnNumNFE");
        d.hide();
        return int(QDialog::Rejected);
    });
    roteiro.enqueue([this](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FrmSeriesNfe"));
        d.show();
        QApplication::processEvents();
        clicar(&d, "btAlterar");
        auto* serie = filho<QComboBox>(&d, "cbSerie");
        if (serie)
            serie->setCurrentIndex(serie->findText(QStringLiteral("01")));
        QApplication::processEvents();
        EXPECT_EQ(filho(&d, "edtNumeroNFe")->text(), QStringLiteral("0"));
        dialogos->responder(true);
        clicar(&d, "btOk");
        d.hide();
        return int(QDialog::Accepted);
    });
    clicar(dig, "BtModNF");
    EXPECT_EQ(vistas(), "Confirma alteração dos dados? / Dados atualizados com sucesso!");
    dialogos->limpar();
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODEMPRESA || '/' || SERIE || '/' || NUMERO) FROM NUMERACAOSERIENFE")),
              "01/01/0");
    janela->AreaMdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(dig->parentWidget()));
    QApplication::setActiveWindow(janela.get());
    QApplication::processEvents();

    tecla(dig, Qt::Key_F2);
    for (const auto& [campo, texto] :
         {std::pair{"CodOper", codigos.operacao}, std::pair{"CodCliente", codigos.cliente},
          std::pair{"CodVendedor", codigos.vendedor}, std::pair{"CodPrazo", codigos.prazo},
          std::pair{"CodPedido", QStringLiteral("1")}}) {
        teclar(dig, campo, texto);
        QTest::keyClick(filho(dig, campo), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(vistas(), "");
    dialogos->limpar();
    EXPECT_EQ(filho(dig, "MostraCliente")->text(), QStringLiteral("MARIA DA SILVA"));
    clicar(dig, "BtOkCab");
    EXPECT_EQ(vistas(), "");
    dialogos->limpar();
    codigos.pedidoNFe = filho(dig, "CodPedido")->text();
    EXPECT_EQ(codigos.pedidoNFe, QStringLiteral("00000001"));
    EXPECT_EQ(linha(QStringLiteral("SELECT CODOPER || '|' || CODCLIENTE || '|' || CODVENDEDOR || '|' || CODPRAZO || "
                                   "'|' || FATURADO FROM PEDIDOC WHERE CODEMPRESA = '01' AND CODPEDIDO = '%1'")
                        .arg(codigos.pedidoNFe)),
              (QStringList{codigos.operacao, codigos.cliente, codigos.vendedor, codigos.prazo, QStringLiteral("N")}
                   .join(QLatin1Char('|')))
                  .toStdString());
    // The items open for the first product.
    EXPECT_TRUE(filho(dig, "CodProd")->isEnabled());
    tecla(dig, Qt::Key_Escape);
    tecla(dig, Qt::Key_Escape);
    fechar(dig);
    EXPECT_EQ(vistas(), "");
    dialogos->limpar();
}

}  // namespace primeiro_dia
