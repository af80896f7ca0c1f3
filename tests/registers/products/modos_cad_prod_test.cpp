// The product register's frame through its engine, the fake screen and a
// fresh database: the buttons each access level gets idle and with a
// product shown, the offline lock and the branch that owns a code, the
// refused inclusions, cancelling with the form's own pending units, the
// copy of a product, and closing.
#include "core/db/sql_connection.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "registers/products/motor_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"
#include "support/sessao_teste.h"
#include "motor_cad_prod_falsos.h"
#include "visao_cad_prod_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_modos_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class ModosCadProd : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TabelaAcessos().Limpar();
        banco.executar(u"INSERT INTO CADUSUA (USUARIO, PERMISSAOABAPRECO) VALUES ('ANA', 1)"_s);
    }
    void TearDown() override
    {
        motor.reset();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin{};
    }

    // The window created and shown with that level on the database as the
    // test left it.
    TMotorCadProd& abrir(const char* Nivel = "3")
    {
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, QLatin1String(Nivel));
        visao = std::make_unique<VisaoCadProdFalsa>();
        motor = std::make_unique<TMotorCadProd>(*visao, porta, cn.get(), &rotinas);
        motor->FormCreate();
        motor->FormShow();
        return *motor;
    }
    void parametro(const QString& Tabela, const QString& Coluna, const QString& Valor)
    {
        banco.executar(u"DELETE FROM %1"_s.arg(Tabela));
        banco.executar(u"INSERT INTO %1 (%2) VALUES ('%3')"_s.arg(Tabela, Coluna, Valor));
    }
    // The enabled buttons of the level table, in one text.
    QString botoesLigados() const
    {
        QStringList ligados;
        for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista"})
            if (visao->Habilitado(QLatin1String(b)))
                ligados << QLatin1String(b + 2);
        return ligados.join(u' ');
    }
    // The search dialog answers the code: the product comes to the shown
    // state with its code in the field.
    void mostrar(const QString& Codigo)
    {
        porta.codigoPesquisa = Codigo;
        motor->BtPesqClick();
    }
    int contar(const QString& Sql) { return banco.valor(Sql).toInt(); }

    PastaProgramaTemporaria pasta;
    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    std::unique_ptr<VisaoCadProdFalsa> visao;
    PortaCadProdFalsa porta;
    RotinasModosCadProdFalsas rotinas;
    std::unique_ptr<TMotorCadProd> motor;
};

}  // namespace

// Idle, each level gets its buttons and its focus; with a product shown,
// Alterar and Excluir follow the level again.
TEST_F(ModosCadProd, BotoesEFocoPorNivel)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'ARROZ')"_s);
    struct Caso {
        const char* nivel;
        const char* ocioso;
        const char* foco;
        const char* mostrado;  // Alt and Exc with the product shown
    };
    const Caso casos[] = {
        {"3", "Inc Alt Exc Cons Pesq Lista", "BtInc", "Alt Exc"},
        {"2", "Inc Alt Cons Pesq Lista", "BtInc", "Alt"},
        {"1", "Cons Pesq", "BtCons", ""},
        {"0", "", "", ""},
    };
    for (const Caso& c : casos) {
        abrir(c.nivel);
        EXPECT_EQ(botoesLigados(), QLatin1String(c.ocioso)) << c.nivel;
        EXPECT_EQ(visao->Focado(), QLatin1String(c.foco)) << c.nivel;
        for (const char* b : {"BtOk", "BtCancelar", "btExportar", "BtAnterior", "BtProximo"})
            EXPECT_FALSE(visao->Habilitado(QLatin1String(b))) << c.nivel << b;

        mostrar(u"000001"_s);
        EXPECT_EQ(motor->Estado().Opcao, u"P"_s);
        EXPECT_EQ(botoesLigados(), QLatin1String(c.mostrado)) << c.nivel;
        EXPECT_TRUE(visao->Habilitado(u"BtCancelar"_s) && visao->Habilitado(u"BtProximo"_s));
        EXPECT_FALSE(visao->Habilitado(u"BtOk"_s));
    }
}

// A client workstation of the offline integration neither includes, alters
// nor deletes, unless codes carry the branch: then it alters everything
// but deletes only its own branch's products, and Excluir on another
// branch's product is warned and cancelled.
TEST_F(ModosCadProd, BloqueioOfflineEFilialDoCodigo)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('020001', 'FEIJAO')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('010001', 'ARROZ')"_s);
    parametro(u"PARAWEB"_s, u"CLIENTESERVIDOR"_s, u"CLIENTE"_s);

    abrir();
    EXPECT_EQ(botoesLigados(), u"Cons Pesq Lista"_s);
    EXPECT_EQ(visao->Focado(), u"BtCons"_s);
    mostrar(u"010001"_s);
    EXPECT_EQ(botoesLigados(), QString());

    parametro(u"PARACAD"_s, u"CODEMPRESAPROD"_s, u"S"_s);
    abrir();
    EXPECT_EQ(botoesLigados(), u"Inc Alt Exc Cons Pesq Lista"_s);
    mostrar(u"010001"_s);
    EXPECT_EQ(botoesLigados(), u"Alt Exc"_s);
    mostrar(u"020001"_s);
    EXPECT_EQ(botoesLigados(), u"Alt"_s);

    // The typed code of another branch shown in mode "E".
    motor->Estado().Opcao = u"E"_s;
    motor->Modos().PTestaPermissao();
    EXPECT_THAT(dialogos.textos(),
                Contains(u"Não é possível excluir este produto pois o mesmo não pertence a esta filial."_s));
    EXPECT_EQ(motor->Estado().Opcao, QString());
}

// An inclusion is refused, the form left idle, when the user may not see
// the prices tab and a price is mandatory; refused too with an invalid
// code setting (each offending branch told at creation).
TEST_F(ModosCadProd, InclusoesRecusadas)
{
    banco.executar(u"UPDATE CADUSUA SET PERMISSAOABAPRECO = 0"_s);
    const QString semPrecos = u"Não será possível incluir o produto pois o usuário\rnão possui permissão de acesso a "
                              "aba de preços e a\rinformação de preço é obrigatória."_s;
    struct Caso {
        const char* coluna;
        const char* valor;
        bool recusa;
    };
    for (const Caso& c : {Caso{"ACEITACUSTOZERO", "N", true}, Caso{"PRECOPRODUTO3", "0", true},
                          Caso{"PRECOPRODUTO3", "1", false}}) {
        parametro(u"PARAFAT"_s, QLatin1String(c.coluna), QLatin1String(c.valor));
        abrir();
        EXPECT_FALSE(visao->Visivel(u"Precos"_s));
        EXPECT_TRUE(motor->Estado().SemAcessoAbaPrecos);
        dialogos.limpar();
        motor->BtIncClick();
        EXPECT_EQ(dialogos.textos().contains(semPrecos), c.recusa) << c.coluna << c.valor;
        EXPECT_EQ(motor->Estado().Opcao, c.recusa ? QString() : u"I"_s) << c.coluna << c.valor;
        EXPECT_EQ(visao->Habilitado(u"BtInc"_s), c.recusa);
        EXPECT_EQ(visao->Habilitado(u"BtRepetir"_s), !c.recusa);
    }

    banco.executar(u"UPDATE CADUSUA SET PERMISSAOABAPRECO = 1"_s);
    banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('10', 'LOJA DEZ')"_s);
    parametro(u"PARACAD"_s, u"CODEMPRESAPROD"_s, u"E"_s);
    dialogos.limpar();
    abrir();
    EXPECT_EQ(motor->Estado().ModoCodigoProduto, -1);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).contains(u"a filial \"10 LOJA DEZ\" possui um código de dois dígitos"_s));
    motor->BtIncClick();
    EXPECT_EQ(dialogos.textos().value(1),
              u"Opção inválida para geração de código de produto.\r\nNão será possível realizar uma inclusão até "
              "que o problema esteja sanado.\r\nFavor, entrar em contato com o suporte técnico."_s);
    EXPECT_EQ(motor->Estado().Opcao, QString());
    EXPECT_EQ(botoesLigados(), u"Inc Alt Exc Cons Pesq Lista"_s);
}

// The code setting decides where an inclusion starts: a typed code, or the
// production indicator when the code is drawn.
TEST_F(ModosCadProd, InclusaoPorModoDeCodigo)
{
    for (const auto& [valor, modo, foco] : {std::tuple{"S", 1, "TipoProd"}, std::tuple{"M", 2, "CodProd"},
                                            std::tuple{"N", 0, "TipoProd"}}) {
        parametro(u"PARACAD"_s, u"CODEMPRESAPROD"_s, QLatin1String(valor));
        abrir();
        EXPECT_EQ(motor->Estado().ModoCodigoProduto, modo) << valor;
        motor->BtIncClick();
        EXPECT_EQ(motor->Estado().Opcao, u"I"_s);
        EXPECT_EQ(visao->Focado(), QLatin1String(foco)) << valor;
        EXPECT_EQ(visao->Status(0), u"Inclusão"_s);
        EXPECT_EQ(visao->Texto(u"chkSemGtin"_s), u"S"_s);
        EXPECT_TRUE(visao->Habilitado(u"BtOk"_s) && visao->Habilitado(u"BtCancelar"_s));
        EXPECT_FALSE(visao->Habilitado(u"BtInc"_s) || visao->Habilitado(u"BtPesq"_s));
    }
}

// With the fiscal file sent over the internet the special regime's item
// fields are used only when the product table has their columns.
TEST_F(ModosCadProd, ItensDaPortariaSoComAsColunasDoArquivoFiscal)
{
    parametro(u"PARACAD"_s, u"ENVIAARQFISCINTERNET"_s, u"N"_s);
    EXPECT_FALSE(abrir().Estado().UsaPortaria790);
    parametro(u"PARACAD"_s, u"ENVIAARQFISCINTERNET"_s, u"S"_s);
    EXPECT_TRUE(abrir().Estado().UsaPortaria790);
    EXPECT_EQ(dialogos.textos(), QStringList());

    banco.executar(u"ALTER TABLE PRODUTO DROP ENVIADO"_s);
    EXPECT_FALSE(abrir().Estado().UsaPortaria790);
    EXPECT_EQ(dialogos.textos(), QStringList{u"O sistema não localizou o campo \"enviado\" em sua tabela de "
                                             "produtos. Favor, chamar suporte."_s});
}

// Without a level on the group, subgroup and brand registers a user may
// not create them from here; ADMIN and MESTRE, in any letter case, may.
TEST_F(ModosCadProd, DireitosDeCriarAgrupamentos)
{
    for (const auto& [usuario, semDireito] : {std::pair{"ANA", true}, std::pair{"admin", false},
                                              std::pair{"Mestre", false}}) {
        ValoresLogin().UsuarioLogado = QLatin1String(usuario);
        abrir();
        TabelaAcessos().Adicionar(u"FCDGRUPO"_s, u"0"_s);
        TabelaAcessos().Adicionar(u"FRMCADASTRODEMARCAS"_s, u"0"_s);
        TabelaAcessos().Adicionar(u"FCDPROSG"_s, u"2"_s);
        motor->FormCreate();
        const TEstadoCadProd& e = motor->Estado();
        EXPECT_EQ(e.SemDireitoIncluirGrupo, semDireito) << usuario;
        EXPECT_EQ(e.SemDireitoIncluirMarca, semDireito) << usuario;
        EXPECT_FALSE(e.SemDireitoIncluirSubGrupo) << usuario;
    }
}

// A Simples Nacional branch proposes its CSTs and, for a product without a
// CSOSN list, one default CSOSN row.
TEST_F(ModosCadProd, InclusaoEmFilialDoSimples)
{
    banco.executar(u"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S', CST_PADRAO_SN = '041', CSOSN_PADRAO_SN = '0102' "
                   "WHERE CODEMPRESA = '01'"_s);
    abrir();
    motor->BtIncClick();
    for (const char* c : {"CstPis", "CstCofins", "CstPisEnt", "CstCofinsEnt"})
        EXPECT_EQ(visao->Texto(QLatin1String(c)), u"99"_s) << c;
    EXPECT_EQ(visao->Texto(u"CodTribut00"_s), u"041"_s);
    ASSERT_TRUE(rotinas.csosn);
    ASSERT_EQ(rotinas.csosn->Count(), 1);
    EXPECT_EQ(rotinas.csosn->GetItem(0)->GetCodcsosn(), u"0102"_s);
    EXPECT_EQ(rotinas.csosn->GetItem(0)->GetPadrao(), 1);
}

// Cancelling asks first in an inclusion or alteration; it deletes the sale
// units this form wrote without a code, and no other unit row.
TEST_F(ModosCadProd, CancelarApagaSoAsUnidadesPendentesDoFormulario)
{
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('', 'CX', '01')"_s);
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('', 'PC', '01')"_s);
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000001', 'CX', '01')"_s);
    abrir();
    motor->BtIncClick();
    rotinas.pendentes = {{u"CX"_s, u"01"_s}};

    dialogos.responder(false);
    motor->BtCancelarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja realmente abortar esta operação?"_s));
    EXPECT_EQ(motor->Estado().Opcao, u"I"_s);
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM PRODUNID"_s), 3);

    dialogos.responder(true);
    motor->BtCancelarClick();
    EXPECT_EQ(motor->Estado().Opcao, QString());
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '' AND UNIDADE = 'CX'"_s), 0);
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '' AND UNIDADE = 'PC'"_s), 1);
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '000001'"_s), 1);
    EXPECT_FALSE(visao->Habilitado(u"BtOk"_s) || visao->Habilitado(u"BtCancelar"_s));
}

// Abandoning an alteration reloads the stored product and takes back a tax
// profile the partner lookup linked during it.
TEST_F(ModosCadProd, CancelarAlteracaoDesfazPerfilVinculado)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'ARROZ')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES (1, 1, '000001')"_s);
    rotinas.aoMostrar = [this] { visao->DefinirTexto(u"CodProd"_s, motor->Estado().CodigoPendente); };
    abrir();
    mostrar(u"000001"_s);
    motor->BtAltClick();
    EXPECT_EQ(motor->Estado().Opcao, u"A"_s);
    EXPECT_FALSE(visao->Habilitado(u"CodProd"_s));
    motor->Estado().PerfilVinculadoIntegracao = true;
    rotinas.perfil = true;
    rotinas.chamadas.clear();

    dialogos.responder(true);
    motor->BtCancelarClick();
    EXPECT_THAT(rotinas.chamadas, Contains(u"PMostraDados"_s));
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS"_s), 0);
    EXPECT_FALSE(motor->Estado().PerfilVinculadoIntegracao);
    EXPECT_FALSE(motor->Estado().RegistroCarregado);
}

// Repetir copies a product into the inclusion: the display fills the form
// from the copied product while the copy is loading, the code is emptied,
// and the caption names the copied product; an unknown code is warned.
TEST_F(ModosCadProd, CopiaDeProduto)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'ARROZ')"_s);
    bool carregandoNaExibicao = false;
    rotinas.aoMostrar = [&] {
        carregandoNaExibicao = motor->Estado().CarregandoCopia;
        visao->DefinirTexto(u"CodProd"_s, motor->Estado().CodigoPendente);
        visao->DefinirTexto(u"Descricao"_s, u"ARROZ"_s);
    };
    abrir();
    motor->BtIncClick();
    ASSERT_TRUE(visao->Habilitado(u"BtRepetir"_s));

    porta.codigoBusca = u"999999"_s;
    motor->BtRepetirClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto não localizado."_s));
    EXPECT_FALSE(motor->Estado().CopiandoProduto);

    porta.codigoBusca = u"000123"_s;
    motor->BtRepetirClick();
    const TEstadoCadProd& e = motor->Estado();
    EXPECT_TRUE(carregandoNaExibicao);
    EXPECT_EQ(visao->Texto(u"CodProd"_s), QString());
    EXPECT_EQ(visao->Texto(u"Descricao"_s), u"ARROZ"_s);
    EXPECT_TRUE(e.CopiandoProduto && e.CarregandoCopia);
    EXPECT_EQ(e.CodigoCopiado, u"000123"_s);
    EXPECT_EQ(e.Opcao, u"I"_s);
    EXPECT_EQ(visao->Focado(), u"TipoProd"_s);
    EXPECT_THAT(rotinas.chamadas, Contains(u"PCarregaTributosCopia 000123"_s));
    motor->PageProdutosChange();
    EXPECT_EQ(visao->titulo, u"Cadastro de Produtos - Cópia do produto: 000123 - ARROZ"_s);

    // An empty answer leaves the copy as it is.
    porta.codigoBusca.clear();
    rotinas.chamadas.clear();
    motor->BtRepetirClick();
    EXPECT_THAT(rotinas.chamadas, IsEmpty());
}

// Closing during an inclusion asks first; the close writes the window's
// keys into Quenvar.ini and makes the shared parameters read again,
// without freeing them.
TEST_F(ModosCadProd, FecharGravaIniERenovaParametros)
{
    parametro(u"PARAFAT"_s, u"CONTROLEGRADE"_s, u"N"_s);
    abrir();
    TParametrosBO* compartilhado = TParametrosBO::getInstancia(cn.get());
    ASSERT_EQ(compartilhado->RetornaParafat()->GetControlegrade(), u"N"_s);
    motor->BtIncClick();
    dialogos.responder(false);
    EXPECT_FALSE(motor->FormClose());
    EXPECT_TRUE(porta.rodaComoSetas);

    banco.executar(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S'"_s);
    dialogos.responder(true);
    EXPECT_TRUE(motor->FormClose());
    EXPECT_FALSE(porta.rodaComoSetas);
    EXPECT_THAT(porta.pedidos, Contains(u"FecharSelecaoProdutos"_s));
    EXPECT_EQ(TParametrosBO::getInstancia(cn.get()), compartilhado);
    EXPECT_EQ(compartilhado->RetornaParafat()->GetControlegrade(), u"S"_s);

    const TIniFile ini(pasta.arquivo(u"Quenvar.ini"_s));
    EXPECT_EQ(ini.ReadString(u"FCdProd"_s, u"Ordenar"_s), u"0"_s);
    EXPECT_EQ(ini.ReadString(u"FCdProd"_s, u"Width"_s), u"655"_s);
    EXPECT_EQ(ini.ReadString(u"FCdProd"_s, u"Height"_s), u"610"_s);
}

}  // namespace teste_registers_products_modos_cad_prod_test
