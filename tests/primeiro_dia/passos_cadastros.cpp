// The first steps of the day: the branch completed and the registers the
// orders lean on.
#include "primeiro_dia/primeiro_dia.h"

#include <QComboBox>

namespace primeiro_dia {

// ADMIN at branch 01 of the new database: the branch is still bare, so
// the login asks for its register and the tax profile refuses to open.
void PrimeiroDia::entrarNaLojaNova()
{
    ASSERT_NO_FATAL_FAILURE(entrar());
    EXPECT_TRUE(viu(kAtualizeFilial)) << vistas();
    EXPECT_EQ(janela->TextoPainel(1), QStringLiteral("ADMIN"));
    dialogos->limpar();
    ASSERT_NO_FATAL_FAILURE(pedirPerfilDeImposto());
    EXPECT_TRUE(viu(kFilialSemRegime)) << vistas();
    dialogos->limpar();
}

// The branch's state and city, then the branch itself: identity,
// address, the fields NF-e issuing needs and the tax regime.
void PrimeiroDia::completarFilial()
{
    QWidget* estados = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Estados")});
    ASSERT_NE(estados, nullptr);
    tecla(estados, Qt::Key_F2);
    digitar(estados, "Estado", QStringLiteral("sp"));
    digitar(estados, "AliqIcm", QStringLiteral("18"));
    clicar(estados, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(estados);
    EXPECT_EQ(linha(QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = 'SP'")),
              "18");
    codigos.estado = QStringLiteral("SP");

    QWidget* cidades = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Cidades")});
    ASSERT_NE(cidades, nullptr);
    clicar(cidades, "BtIncluir");
    codigos.cidade = filho(cidades, "CodCidade")->text();
    EXPECT_EQ(codigos.cidade, QStringLiteral("00001"));
    escrever(cidades, "Cidade", QStringLiteral("SAO PAULO"));
    escrever(cidades, "Estado", QStringLiteral("SP"));
    escrever(cidades, "CodMun", QStringLiteral("3550308"));
    clicar(cidades, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(cidades);
    EXPECT_EQ(linha(QStringLiteral("SELECT CIDADE || '/' || ESTADO FROM CIDADES WHERE CODCIDADE = '00001'")),
              "SAO PAULO/SP");

    QWidget* filiais = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Filiais"), QStringLiteral("&Filiais")});
    ASSERT_NE(filiais, nullptr);
    tecla(filiais, Qt::Key_F3);
    digitar(filiais, "CodEmpresa", QStringLiteral("01"));
    codigos.cnpj = QStringLiteral("11222333000181");
    escrever(filiais, "NomeEmpresa", QStringLiteral("LOJA CENTRO"));
    escrever(filiais, "RazaoSocial", QStringLiteral("LOJA CENTRO COMERCIO LTDA"));
    escrever(filiais, "CGC", codigos.cnpj);
    escrever(filiais, "InscEst", QStringLiteral("110042490114"));
    escrever(filiais, "CEP", QStringLiteral("01310100"));
    escrever(filiais, "Endereco", QStringLiteral("AV PAULISTA"));
    escrever(filiais, "Numero", QStringLiteral("1000"));
    escrever(filiais, "Bairro", QStringLiteral("BELA VISTA"));
    escrever(filiais, "Estado", codigos.estado);
    escrever(filiais, "CodCidade", codigos.cidade);
    escrever(filiais, "mail", QStringLiteral("loja@lojacentro.com.br"));
    filho<TRadioGroup>(filiais, "rgRegimeTribut")->SetItemIndex(0);
    // The logged branch is saved only with the card service's
    // credentials on "Integração".
    escrever(filiais, "edtUsuarioSmartTEF", QStringLiteral("lojacentro"));
    escrever(filiais, "edtSenhaSmartTEF", QStringLiteral("tef#01"));
    escrever(filiais, "edtChaveSmartTEF", QStringLiteral("OCP-0001"));
    clicar(filiais, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(filiais);
    EXPECT_EQ(linha(QStringLiteral("SELECT CGC || '|' || INSCEST || '|' || ENDERECO || '|' || CODCIDADE || '|' || "
                                   "REGIMETRIBUTARIO FROM FILIAIS WHERE CODEMPRESA = '01'")),
              "11222333000181|110042490114|AV PAULISTA|00001|S");

    // The next login and the tax profile find the branch complete.
    dialogos->limpar();
    ASSERT_NO_FATAL_FAILURE(entrarDeNovo());
    EXPECT_FALSE(viu(kAtualizeFilial)) << vistas();
    dialogos->limpar();
    ASSERT_NO_FATAL_FAILURE(pedirPerfilDeImposto());
    EXPECT_EQ(vistas(), "");
}

// The registers the products and the orders lean on, each from its
// own menu item: a unit, a product group, a seller and a carrier.
void PrimeiroDia::cadastrarTabelas()
{
    QWidget* unidades = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"),
                               QStringLiteral("&Unidades de Venda")});
    ASSERT_NE(unidades, nullptr);
    tecla(unidades, Qt::Key_F2);
    digitar(unidades, "Unidade", QStringLiteral("un"));
    escrever(unidades, "Descricao", QStringLiteral("unidade"));
    filho<TNumEdit>(unidades, "FatorConversao")->setFocus();
    filho<TNumEdit>(unidades, "FatorConversao")->SetValue(1);
    clicar(unidades, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(unidades);
    codigos.unidade = QStringLiteral("UN");
    EXPECT_EQ(linha(QStringLiteral("SELECT DESCRICAO || '|' || FATORCONVERSAO || '|' || MULTDIVIDE FROM "
                                   "UNIDADES WHERE UNIDADE = 'UN'")),
              "UNIDADE|1.000000000000000|M");

    QWidget* grupos = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"), QStringLiteral("&Grupos")});
    ASSERT_NE(grupos, nullptr);
    tecla(grupos, Qt::Key_F2);
    codigos.grupo = filho(grupos, "CodGrupo")->text();
    EXPECT_EQ(codigos.grupo, QStringLiteral("001"));
    tecla(grupos, Qt::Key_Return);
    teclar(grupos, "Descricao", QStringLiteral("ferragens"));
    clicar(grupos, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(grupos);
    EXPECT_EQ(linha(QStringLiteral("SELECT DESCRICAO FROM GRUPROD WHERE CODGRUPO = '001'")),
              "FERRAGENS");

    QWidget* vendedores = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Vendedores")});
    ASSERT_NE(vendedores, nullptr);
    tecla(vendedores, Qt::Key_F2);
    teclar(vendedores, "Nome", QStringLiteral("ana souza"));
    teclar(vendedores, "CodTipoPes", QStringLiteral("f"));
    teclar(vendedores, "CGCCPF", QStringLiteral("11144477735"));
    teclar(vendedores, "Bairro", QStringLiteral("centro"));
    teclar(vendedores, "Estado", codigos.estado);
    teclar(vendedores, "CodCidade", codigos.cidade);
    clicar(vendedores, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(vendedores);
    codigos.vendedor = valor(QStringLiteral("SELECT MAX(CODVENDEDOR) FROM VENDEND"));
    EXPECT_EQ(linha(QStringLiteral("SELECT CODVENDEDOR || '|' || NOME || '|' || CODCIDADE || '|' || ATIVO "
                                   "FROM VENDEND")),
              "0001|ANA SOUZA|00001|S");

    QWidget* transportadoras = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Transportadora")});
    ASSERT_NE(transportadoras, nullptr);
    clicar(transportadoras, "BtInc");
    codigos.transportadora = filho(transportadoras, "CodTranspt")->text();
    teclar(transportadoras, "Nome", QStringLiteral("rapido cargas"));
    teclar(transportadoras, "Endereco", QStringLiteral("rua um"));
    teclar(transportadoras, "Bairro", QStringLiteral("centro"));
    teclar(transportadoras, "Estado", codigos.estado);
    teclar(transportadoras, "CodCidade", codigos.cidade);
    teclar(transportadoras, "TipoPessoa", QStringLiteral("J"));
    teclar(transportadoras, "CGCCPF", QStringLiteral("11444777000161"));
    teclar(transportadoras, "Cep", QStringLiteral("01310100"));
    teclar(transportadoras, "InscEst", QStringLiteral("110042490114"));
    clicar(transportadoras, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(transportadoras);
    EXPECT_EQ(linha(QStringLiteral("SELECT CODTRANSPT || '|' || NOME || '|' || CGCCPF || '|' || INSCEST FROM "
                                   "TRANSPT")),
              (codigos.transportadora + QStringLiteral("|RAPIDO CARGAS|11444777000161|110042490114")).toStdString());
}

// The sale of goods: its CFOP registered from the operation type's
// "Inclui Cfop´s" button, then the operation type that bills it,
// updates the stock and raises receivables.
void PrimeiroDia::cadastrarOperacao()
{
    QWidget* operacoes = abrir({QStringLiteral("C&adastros"), QStringLiteral("Tipo de &Operações")});
    ASSERT_NE(operacoes, nullptr);
    clicar(operacoes, "BtInc");
    codigos.operacao = filho(operacoes, "CodOper")->text();
    EXPECT_EQ(codigos.operacao, QStringLiteral("001"));
    QWidget* cfops = abertaPeloBotao(operacoes, "IncCfop");
    ASSERT_NE(cfops, nullptr);
    tecla(cfops, Qt::Key_F2);
    digitar(cfops, "CodCFOP", QStringLiteral("5102"));
    teclar(cfops, "Descricao", QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"));
    filho<TRadioGroup>(cfops, "EntradaSaida")->Botao(1)->click();
    filho<TRadioGroup>(cfops, "Procedencia")->Botao(0)->click();
    clicar(cfops, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(cfops);
    codigos.cfop = QStringLiteral("5102");
    EXPECT_EQ(linha(QStringLiteral("SELECT CFOP || '|' || ENTRADASAIDA || '|' || PROCEDENCIA FROM CFOP")),
              "5102|1|0");

    voltarPara(operacoes);
    teclar(operacoes, "Descricao", QStringLiteral("VENDA"));
    escolher(operacoes, "TpOperacao", 1);
    auto* nop = filho(operacoes, "NOP");
    nop->setFocus();
    nop->home(false);
    QTest::keyClicks(nop, codigos.cfop);
    escolher(operacoes, "GeraRec", 0);
    escolher(operacoes, "ImprimeNf", 0);
    if (auto* estoque = filho<QCheckBox>(operacoes, "AtualEst"); estoque && !estoque->isChecked())
        QTest::mouseClick(estoque, Qt::LeftButton);
    clicar(operacoes, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(operacoes);
    // The CFOP field keeps its mask's second, empty half.
    EXPECT_EQ(linha(QStringLiteral("SELECT CODOPER || '|' || DESCRICAO || '|' || TPOPERACAO || '|' || "
                                   "SUBSTRING(NOP FROM 1 FOR 4) || '|' || GERAREC || '|' || ATUALEST FROM CDOPERC")),
              "001|VENDA|2|5102|S|S");
}

// The tax profile of the branch's resale under the operation: CST IPI
// 53, and the state's row of the grid typed cell by cell: a Simples shop
// without ICMS credit, CSOSN 0102 and the CFOP, the ICMS rate and base at
// zero (the register asks for them).
void PrimeiroDia::cadastrarPerfilDeImposto()
{
    QWidget* perfis = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"),
                             QStringLiteral("Perfil de Imposto")});
    ASSERT_NE(perfis, nullptr);
    clicar(perfis, "btnInclusao");
    teclar(perfis, "edtDescricao", QStringLiteral("REVENDA SIMPLES"));
    auto* operacoes = filho<QTableWidget>(perfis, "dbgTipoOper");
    ASSERT_NE(operacoes, nullptr);
    ASSERT_GE(operacoes->rowCount(), 1);
    // The operation marked with a double click on its row.
    trazerAba(operacoes);
    const QPoint celula = operacoes->visualRect(operacoes->model()->index(0, 1)).center();
    QTest::mousePress(operacoes->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseRelease(operacoes->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(operacoes->viewport(), Qt::LeftButton, {}, celula);
    QApplication::processEvents();
    teclar(perfis, "edtCodCSTIPI", QStringLiteral("53"));
    auto* grade = filho<QTableView>(perfis, "dbgTributacaoPorUF");
    ASSERT_NE(grade, nullptr);
    QAbstractItemModel* celulas = grade->model();
    int sp = -1;
    for (int l = 0; l < celulas->rowCount(); ++l)
        if (celulas->index(l, int(TColunaUF::UF)).data().toString() == codigos.estado)
            sp = l;
    ASSERT_GE(sp, 0);
    for (const auto& [coluna, texto] : {std::pair{TColunaUF::CSOSN, QStringLiteral("0102")},
                                        std::pair{TColunaUF::CFOP, codigos.cfop},
                                        std::pair{TColunaUF::AliquotaICMS, QStringLiteral("0")},
                                        std::pair{TColunaUF::BaseICMS, QStringLiteral("0")}}) {
        const QModelIndex celula = celulas->index(sp, int(coluna));
        EXPECT_TRUE(celulas->flags(celula) & Qt::ItemIsEditable) << int(coluna);
        EXPECT_TRUE(celulas->setData(celula, texto, Qt::EditRole)) << int(coluna);
    }
    clicar(perfis, "btnOK");
    codigos.perfil = valor(QStringLiteral("SELECT MAX(ID) FROM PERFILIMPOSTO")).toInt();
    ASSERT_GT(codigos.perfil, 0) << vistas();
    EXPECT_EQ(vistas(), QStringLiteral("Perfil de Imposto cadastrado com sucesso.\rCódigo cadastrado: %1.")
                            .arg(codigos.perfil)
                            .toStdString());
    dialogos->limpar();
    fechar(perfis);
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(UF || '/' || TRIM(CSOSN) || '/' || CFOP || '/' || "
                                   "CAST(ALIQICMS AS INTEGER) || '/' || CAST(BASEICMS AS INTEGER)) FROM "
                                   "PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = %1")
                        .arg(codigos.perfil)),
              "SP/0102/5102/0/0");
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODOPER) FROM PERFILIMPOSTO_OPERACAO WHERE ID_PERFILIMPOSTO = %1")
                        .arg(codigos.perfil)),
              "001");
}

// A product typed into the product register and confirmed, with the
// day's unit, group and tax profile; its code as the register tells it.
QString PrimeiroDia::cadastrarProduto(QWidget* Produtos, const QString& Descricao, double Preco, bool Lote)
{
    // After a save the register is ready for the next product.
    if (filho<QAbstractButton>(Produtos, "BtInc")->isEnabled())
        clicar(Produtos, "BtInc");
    teclar(Produtos, "TipoProd", QStringLiteral("T"));
    teclar(Produtos, "TipoProduto", QStringLiteral("00"));
    // The type's name shows beside its code, from the register's list.
    if (auto* tipo = filho<QComboBox>(Produtos, "MostraTipoProduto")) {
        EXPECT_EQ(tipo->currentText(), QStringLiteral("Mercadoria para Revenda"));
    }
    teclar(Produtos, "Descricao", Descricao);
    teclar(Produtos, "CodGrupo", codigos.grupo);
    teclar(Produtos, "UnidadeEnt", codigos.unidade);
    teclar(Produtos, "UnidadeSaida", codigos.unidade);
    teclar(Produtos, "PrecoCusto", QString::number(Preco / 2));
    for (const char* preco : {"Preco", "Preco2", "Preco3", "Preco4"})
        teclar(Produtos, preco, QString::number(Preco));
    for (const auto& [campo, texto] : {std::pair{"CstPis", "01"}, std::pair{"AliqPis", "1,65"},
                                       std::pair{"CstCofins", "01"}, std::pair{"AliqCofins", "7,6"},
                                       std::pair{"CstPisEnt", "50"}, std::pair{"AliqPisEnt", "1,65"},
                                       std::pair{"CstCofinsEnt", "50"}, std::pair{"AliqCofinsEnt", "7,6"}})
        teclar(Produtos, campo, QLatin1String(texto));
    teclar(Produtos, "edtCodPerfilImposto", QString::number(codigos.perfil));
    clicar(Produtos, "btnAddPerfilImposto");
    if (Lote) {
        auto* lote = filho<QCheckBox>(Produtos, "chkControleLote");
        if (lote)
            trazerAba(lote);
        EXPECT_TRUE(lote && lote->isVisible() && lote->isEnabled()) << "no lot control on the product register";
        if (lote && !lote->isChecked())
            QTest::mouseClick(lote, Qt::LeftButton);
    }
    clicar(Produtos, "BtOk");
    const QString codigo =
        valor(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE DESCRICAO = '%1'").arg(Descricao));
    EXPECT_FALSE(codigo.isEmpty()) << vistas();
    EXPECT_TRUE(viu(QStringLiteral("Código do produto %1 é %2.").arg(Descricao, codigo))) << vistas();
    dialogos->limpar();
    return codigo;
}

// The general parameters of a new installation, saved once the clerk has
// given what their OK asks for (the receivables' document types, the
// order of the product search's keys), with lots switched on, which a
// lot-controlled product needs.
void PrimeiroDia::ajustarParametrosGerais()
{
    QWidget* parametros = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Parâmetros"),
                                 QStringLiteral("&Gerais")});
    ASSERT_NE(parametros, nullptr);
    // A new installation has no document types: the receivables of an
    // invoice and of an order get theirs from the register the button
    // beside the invoice's type opens.
    QWidget* tipos = abertaPeloBotao(parametros, "SpeedButton1");
    ASSERT_NE(tipos, nullptr);
    tecla(tipos, Qt::Key_F2);
    for (const auto& [tipo, descricao] : {std::pair{"dp", "duplicata"}, std::pair{"pd", "pedido"}}) {
        digitar(tipos, "TipoDocto", QLatin1String(tipo));
        teclar(tipos, "DescTipo", QLatin1String(descricao));
        clicar(tipos, "BtOk");
    }
    EXPECT_EQ(vistas(), "");
    tecla(tipos, Qt::Key_Escape);
    fechar(tipos);
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(TIPODOCTO || '=' || DESCTIPO, ' ') FROM (SELECT * FROM TIPODOC "
                                   "ORDER BY TIPODOCTO)")),
              "DP=DUPLICATA PD=PEDIDO");
    voltarPara(parametros);
    teclar(parametros, "TipoDoctoNf", QStringLiteral("DP"));
    teclar(parametros, "TipoDoctoPed", QStringLiteral("PD"));
    // The order of the product search's keys, none of them given yet.
    teclar(parametros, "Codigo", QStringLiteral("1"));
    teclar(parametros, "Referencia", QStringLiteral("2"));
    teclar(parametros, "Fabricante", QStringLiteral("3"));

    auto* lote = filho<QCheckBox>(parametros, "ControleLote");
    ASSERT_NE(lote, nullptr);
    trazerAba(lote);
    if (!lote->isChecked())
        QTest::mouseClick(lote, Qt::LeftButton);
    clicar(parametros, "BtOk");
    EXPECT_EQ(vistas(), "Alterações salvas com sucesso.\r\nAs mesmas terão efeito quando o sistema for reiniciado.");
    dialogos->limpar();
    fechar(parametros);
    EXPECT_EQ(linha(QStringLiteral("SELECT CONTROLELOTE || '|' || TIPODOCTONF || '|' || TIPODOCTOPED FROM PARAFAT")),
              "S|DP|PD");
}

// Two products in the product register, the second one lot-controlled.
void PrimeiroDia::cadastrarProdutos()
{
    QWidget* produtos = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"), QStringLiteral("&Produtos")});
    ASSERT_NE(produtos, nullptr);
    codigos.produto = cadastrarProduto(produtos, QStringLiteral("MARTELO UNHA 27MM"), 40, false);
    ASSERT_FALSE(codigos.produto.isEmpty());
    codigos.produtoLote = cadastrarProduto(produtos, QStringLiteral("COLA EPOXI 100G"), 25, true);
    ASSERT_FALSE(codigos.produtoLote.isEmpty());
    dialogos->responder(true);
    clicar(produtos, "BtCancelar");
    fechar(produtos);
    dialogos->limpar();
    EXPECT_EQ(linha(QStringLiteral("SELECT LIST(CODPROD || '/' || TRIM(CODGRUPO) || '/' || TRIM(UNIDADESAIDA) || "
                                   "'/' || CAST(PRECO AS INTEGER) || '/' || COALESCE(CONTROLELOTE, '-'), ' ') FROM (SELECT * FROM "
                                   "PRODUTO ORDER BY CODPROD)")),
              "000001/001/UN/40/N 000002/001/UN/25/S");
}

// A customer of the shop's city in the customer register, its address
// typed (the NF-e address, closed to typing, follows it), the code told
// at OK.
void PrimeiroDia::cadastrarCliente()
{
    QWidget* clientes = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Clientes"), QStringLiteral("&Clientes")});
    ASSERT_NE(clientes, nullptr);
    clicar(clientes, "BtInc");
    const std::pair<const char*, QString> campos[] = {
        {"CodTipoPes", QStringLiteral("F")},           {"CGCCPF", QStringLiteral("11144477735")},
        {"Nome", QStringLiteral("MARIA DA SILVA")},    {"Cep", QStringLiteral("01310100")},
        {"Endereco", QStringLiteral("RUA DAS FLORES")}, {"edtNumero", QStringLiteral("12")},
        {"Bairro", QStringLiteral("CENTRO")},          {"Estado", codigos.estado},
        {"CodCidade", codigos.cidade},                 {"EMail", QStringLiteral("maria@cliente.com.br")},
    };
    for (const auto& [campo, texto] : campos)
        teclar(clientes, campo, texto);
    clicar(clientes, "BtOk");
    codigos.cliente = valor(QStringLiteral("SELECT MAX(CODCLIENTE) FROM CLIENTE"));
    EXPECT_EQ(codigos.cliente, QStringLiteral("00000001"));
    // The new database has no postcode table: the lookup of the typed
    // CEP finds nothing, and the address stays as typed.
    EXPECT_EQ(vistas(), "CEP não encontrado. / O código deste cliente é 00000001");
    dialogos->limpar();
    dialogos->responder(true);
    clicar(clientes, "BtCancelar");
    fechar(clientes);
    dialogos->limpar();
    EXPECT_EQ(linha(QStringLiteral("SELECT COALESCE(NOME, '-') || '|' || COALESCE(CGCCPF, '-') || '|' || "
                                   "COALESCE(ENDERECO, '-') || '|' || COALESCE(CODCIDADE, '-') || '|' || "
                                   "COALESCE(ATIVO, '-') FROM CLIENTE WHERE CODCLIENTE = '00000001'")),
              "MARIA DA SILVA|11144477735|RUA DAS FLORES|00001|S");
}

// The payment term has no menu item of its own: the clerk reaches its
// register from the "+" beside the customer's payment term, with the
// customer open for alteration, and types a term of 30 days.
void PrimeiroDia::cadastrarPrazo()
{
    QWidget* clientes = abrirClienteEmAlteracao();
    ASSERT_NE(clientes, nullptr);
    QWidget* prazos = abertaPeloBotao(clientes, "BtIncluiPrazo");
    ASSERT_NE(prazos, nullptr);
    EXPECT_EQ(prazos->windowTitle(), QStringLiteral("Cadastro de Prazos de Pagamento"));
    tecla(prazos, Qt::Key_F2);
    codigos.prazo = filho(prazos, "CodPrazo")->text();
    EXPECT_EQ(codigos.prazo, QStringLiteral("001"));
    tecla(prazos, Qt::Key_Return);
    teclar(prazos, "Descricao", QStringLiteral("trinta dias"));
    teclar(prazos, "Prazo1", QStringLiteral("30"));
    teclar(prazos, "Percent1", QStringLiteral("100"));
    tecla(prazos, Qt::Key_Return);
    clicar(prazos, "BtOk");
    EXPECT_EQ(vistas(), "");
    fechar(prazos);
    EXPECT_EQ(linha(QStringLiteral("SELECT DESCRICAO || '|' || CAST(PRAZO1 AS INTEGER) || '|' || CAST(PERCENT1 AS "
                                   "NUMERIC(9, 2)) FROM CONDPAG WHERE CODPRAZO = '001'")),
              "TRINTA DIAS|30|100.00");

    voltarPara(clientes);
    dialogos->responder(true);
    clicar(clientes, "BtCancelar");
    fechar(clientes);
    dialogos->limpar();
}

}  // namespace primeiro_dia
