// Saving a product through the fake screen on a real database: the code of
// a new product in each numbering mode (also when another station takes the
// same code at once), the branch prices, the stock rows and costs per grade
// and branch, the description history, the audit and integration switches,
// markup prices, and that a failure leaves nothing of the save.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/preco_custo_venda_calculado.h"
#include "model/produto/unidades/produnid.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_prod_falsa.h"

#include <functional>
#include <gtest/gtest.h>

namespace teste_registers_products_gravacao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The other topics of the register as the save and the confirmation see
// them, with what a test gives them and what they were asked.
class RotinasFalsas : public IRotinasGravacaoCadProd, public IRotinasConfirmacaoCadProd {
public:
    void PreencherProduto(TProduto& Produto) override { Produto.SetUnidadesaida(u"UN"_s); }
    void PreencherProdutoDetalhe(TProdutodetalhe&) override {}
    QString DescricaoLida() const override { return descricaoLida; }
    bool TemFotoNova() const override { return static_cast<bool>(aoGravarFoto); }
    void PGravaFoto(const QString& CodProd) override
    {
        if (auto acao = std::exchange(aoGravarFoto, {}))
            acao(CodProd);
    }
    void PGravaListaAplic(const QString&) override {}
    int TipoGrade() const override { return tipoGrade; }
    QList<TGradeGravacaoCadProd> GradesProduto() const override { return grades; }
    bool GradeMultiplasUnidades() const override { return false; }
    TCustoPendenteCadProd CustoPendente() const override { return custo; }
    void DefinirDataCustoPendente(const QDate& Data) override { custo.DataCustoCalc = Data; }
    bool ModoMarkup() const override { return modoMarkup; }
    bool MarkupAlterado() const override { return false; }
    std::array<double, 4> MarkupsGrupo() const override { return markups; }
    TPrecoCustoVendaCalculado* PrecoCustoVenda() override { return nullptr; }
    TColProdunid* UnidadesVenda() override { return unidades.Count() ? &unidades : nullptr; }
    void PGravaLogPrecosUnidade(const QString&, const QString&, const std::array<double, 4>&) override {}
    bool FUsaSTNaSaidaPorUF() override { return false; }
    void GravaSTPorUF(const QString&, bool) override {}
    void PGravaCSOSNProduto(const QString&) override {}
    void PGravaCodigosBeneficio(const QString&) override {}
    void FGravaPerfisImpostoProduto(const QString&) override {}

    void PGravaLogPrecos() override {}
    void PGravaLogAlteracaoPreco() override {}
    void FGravaPrecosGrade(const QString& CodProd) override
    {
        if (falhaPrecosGrade)
            throw Exception(u"falha nos preços da grade de "_s + CodProd);
    }
    void PGravaTributIcmsEmpresa(const QString&) override {}
    void GravaGradesBaixar(const QString&) override {}
    void PCopiaParaRemoto(const QString& CodProd) override { copiados << CodProd; }
    void PGravaEspelhoMercadoria(const QString&) override {}
    void PExecutaOpcao() override { ++opcoes; }
    void PCancelaOperacao() override { ++cancelamentos; }
    void VoltaCons() override {}
    void PCamposNaoEnabled() override {}
    void PVisibilidadeAbasICMS() override {}
    void LimparGradesAlteradas() override {}
    void ConcluirConfirmacao() override {}

    QString descricaoLida;
    std::function<void(const QString&)> aoGravarFoto;
    int tipoGrade = 0;
    QList<TGradeGravacaoCadProd> grades;
    TCustoPendenteCadProd custo;
    bool modoMarkup = false;
    std::array<double, 4> markups{};
    TColProdunid unidades;
    bool falhaPrecosGrade = false;
    QStringList copiados;
    int opcoes = 0;
    int cancelamentos = 0;
};

// One workstation of the register: its screen, state, topics and save on
// a connection of its own.
struct Estacao {
    explicit Estacao(TSQLConnection* Conexao) : contexto{v, estado, Conexao} {}
    bool inclui(const QString& Descricao)
    {
        estado.Opcao = u"I"_s;
        v.DefinirTexto(u"Descricao"_s, Descricao);
        return confirmacao.Confirma();
    }
    VisaoCadProdFalsa v;
    TEstadoCadProd estado;
    RotinasFalsas rotinas;
    TContextoCadProd contexto;
    TGravacaoCadProd gravacao{contexto, rotinas};
    TConfirmacaoCadProd confirmacao{contexto, gravacao, rotinas};
};

class GravacaoCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    }
    void TearDown() override
    {
        relogio::fixar({});
        ValoresLogin() = TValoresLogin{};
    }
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }
    Estacao& estacao()
    {
        if (!a_)
            a_ = std::make_unique<Estacao>(conexao());
        return *a_;
    }
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    void filiais(const QStringList& Codigos) const
    {
        for (const QString& c : Codigos)
            banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('%1', 'FILIAL %1')"_s.arg(c));
    }
    void produto(const QString& Codigo, const QString& Descricao = u"CANETA"_s, int Grade = 0) const
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, DT_CADASTRO) "
                       "VALUES ('%1', '%2', 'S', %3, '05.01.2026')"_s.arg(Codigo, Descricao).arg(Grade));
    }
    // An alteration of a stored product, the screen showing it.
    bool altera(const QString& Codigo, const QString& DescricaoNova, const QString& DescricaoLida)
    {
        Estacao& e = estacao();
        e.estado.Opcao = u"A"_s;
        e.v.DefinirTexto(u"CodProd"_s, Codigo);
        e.v.DefinirTexto(u"Descricao"_s, DescricaoNova);
        e.rotinas.descricaoLida = DescricaoLida;
        return e.confirmacao.Confirma();
    }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;

private:
    std::unique_ptr<Estacao> a_;
};

TEST_F(GravacaoCadProd, CodigoDoNovoProdutoEmCadaModo)
{
    struct Caso {
        const char* nome;
        int modo;
        QString filial;
        QStringList preparo;
        QString digitado;
        QStringList esperados;  // one inclusion per code
        int contador;           // NPRODUTOS of the branch afterwards (-1: no row)
    };
    const QList<Caso> casos{
        {"reaproveita a primeira lacuna", 0, u"01"_s,
         {u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('REAPROVEITACODPROD', 'I', 1)"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'A')"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'B')"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000004', 'C')"_s},
         {}, {u"000003"_s}, -1},
        {"reaproveita sem codigo so de digitos", 0, u"01"_s,
         {u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('REAPROVEITACODPROD', 'I', 1)"_s},
         {}, {u"000001"_s}, -1},
        {"maior codigo mais um", 0, u"01"_s,
         {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'A')"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('P00999', 'GENERICO')"_s},
         {}, {u"000124"_s}, -1},
        {"sem codigo so de digitos", 0, u"01"_s,
         {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('AB0007', 'A')"_s}, {}, {u"000001"_s}, -1},
        {"filial primeiro, sem contador", 1, u"01"_s, {}, {}, {u"010001"_s, u"010002"_s}, 2},
        {"segundo caractere da filial", 3, u"05"_s,
         {u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('05', 'CINCO')"_s,
          u"INSERT INTO NPRODUTOS (CODEMPRESA, NUMEROPRODUTOS) VALUES ('05', 11)"_s},
         {}, {u"500012"_s}, 12},
        {"digitado", 2, u"01"_s, {}, u"XY0001"_s, {u"XY0001"_s}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste novo;
        for (const QString& sql : c.preparo)
            novo.executar(sql);
        auto cn = novo.novaConexao();
        ValoresLogin().FilialLogada = c.filial;
        for (const QString& esperado : c.esperados) {
            Estacao e(cn.get());
            e.estado.ModoCodigoProduto = c.modo;
            e.v.DefinirTexto(u"CodProd"_s, c.digitado);
            ASSERT_TRUE(e.inclui(u"LAPIS"_s)) << dialogos.textos().join(u" | "_s).toStdString();
            EXPECT_EQ(novo.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(esperado)).toString(),
                      u"LAPIS"_s)
                << esperado.toStdString();
        }
        const QVariant contador =
            novo.valor(u"SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = '%1'"_s.arg(c.filial));
        EXPECT_EQ(contador.isValid() ? contador.toInt() : -1, c.contador);
    }
}

TEST_F(GravacaoCadProd, DuasEstacoesIncluindoAoMesmoTempoGravamAsDuas)
{
    {
        BancoDeTeste novo;
        novo.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'A')"_s);
        auto cnA = novo.novaConexao();
        auto cnB = novo.novaConexao();
        Estacao a(cnA.get());
        Estacao b(cnB.get());
        // The other station saves while this one has drawn its code and
        // not yet written it.
        bool bGravou = false;
        a.rotinas.aoGravarFoto = [&](const QString&) { bGravou = b.inclui(u"DA ESTACAO B"_s); };
        ASSERT_TRUE(a.inclui(u"DA ESTACAO A"_s)) << dialogos.textos().join(u" | "_s).toStdString();
        ASSERT_TRUE(bGravou);
        EXPECT_EQ(novo.valor(u"SELECT COUNT(*) FROM PRODUTO WHERE DESCRICAO STARTING 'DA ESTACAO'"_s).toInt(), 2);
        EXPECT_EQ(b.gravacao.CodigoGravado(), u"000124"_s);
        EXPECT_EQ(a.gravacao.CodigoGravado(), u"000125"_s);
    }
}

TEST_F(GravacaoCadProd, PropagarGravaOPrecoEmCadaFilial)
{
    filiais({u"02"_s, u"03"_s});
    banco.executar(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    for (const bool propagar : {true, false}) {
        SCOPED_TRACE(propagar);
        banco.executar(u"DELETE FROM PRECOFILIAL"_s);
        Estacao& e = estacao();
        e.v.DefinirTexto(u"cbxPropagar"_s, propagar ? u"S"_s : u"N"_s);
        e.v.DefinirTexto(u"Preco"_s, u"15,90"_s);
        e.v.DefinirTexto(u"DescricaoPreco"_s, u"VAREJO"_s);
        ASSERT_TRUE(e.inclui(u"CADERNO"_s));
        const QString cod = e.gravacao.CodigoGravado();
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRECOFILIAL WHERE CODPROD = '%1' AND PRECO = 15.9 "
                        "AND DESCRICAOPRECO = 'VAREJO'"_s.arg(cod)),
                  propagar ? 3 : 1);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRECOFILIAL WHERE CODPROD = '%1' AND CODEMPRESA = '01'"_s.arg(cod)), 1);
    }
}

TEST_F(GravacaoCadProd, PrecoPorMarkupDoGrupo)
{
    struct Caso {
        double markup;
        double preco;
    };
    for (const Caso& c : {Caso{20, 12.5}, Caso{100, 0}}) {
        SCOPED_TRACE(c.markup);
        Estacao& e = estacao();
        e.rotinas.modoMarkup = true;
        e.rotinas.markups = {c.markup, 0, 0, 0};
        e.v.DefinirTexto(u"PrecoCusto"_s, u"10,00"_s);
        e.v.DefinirTexto(u"Lucro"_s, u"35"_s);
        ASSERT_TRUE(e.inclui(u"REGUA"_s));
        const QString cod = e.gravacao.CodigoGravado();
        EXPECT_DOUBLE_EQ(banco.valor(u"SELECT PRECO FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(cod)).toDouble(), c.preco);
        EXPECT_DOUBLE_EQ(banco.valor(u"SELECT MARKUPPRECO1 FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(cod)).toDouble(), 0);
    }
}

TEST_F(GravacaoCadProd, InclusaoSemGradeCriaOEstoqueDeCadaFilialComLimitesSoNaLogada)
{
    filiais({u"02"_s, u"03"_s});
    Estacao& e = estacao();
    e.v.DefinirTexto(u"PrecoCusto"_s, u"7,50"_s);
    e.v.DefinirTexto(u"EstMinimo"_s, u"4"_s);
    ASSERT_TRUE(e.inclui(u"BORRACHA"_s));
    const QString cod = e.gravacao.CodigoGravado();
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND CODGRADE = '0000' AND ESTOQUE = 0 "
                    "AND PRECOCUSTO = 7.5"_s.arg(cod)),
              3);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND ESTMINIMO = 4"_s.arg(cod)), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND ESTMINIMO = 4 AND CODEMPRESA = '01'"_s.arg(cod)),
              1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM TIPOSERVICOPRODUTO WHERE CODPROD = '%1' AND CODTIPOSERVICO = '-1'"_s.arg(cod)),
              1);
}

TEST_F(GravacaoCadProd, CustoIntegradoComDuasGradesETresFiliais)
{
    filiais({u"02"_s, u"03"_s});
    banco.executar(u"UPDATE PARAFAT SET PRECOCUSTOINT = 'S'"_s);
    banco.executar(u"UPDATE PARACAD SET USARLOG = 'S'"_s);
    produto(u"000050"_s, u"CAMISA"_s, 1);
    for (const QString g : {u"0001"_s, u"0002"_s}) {
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000050', '%1', 'S')"_s.arg(g));
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOMEDIO, PRECOCUSTO) "
                       "VALUES ('000050', '01', '%1', 3, 8, 8)"_s.arg(g));
    }
    Estacao& e = estacao();
    e.rotinas.tipoGrade = 1;
    e.rotinas.grades = {{u"0001"_s, {}, 0, {}, u"S"_s, false}, {u"0002"_s, {}, 0, {}, u"S"_s, false}};
    e.v.DefinirTexto(u"PrecoCusto"_s, u"11,00"_s);
    ASSERT_TRUE(altera(u"000050"_s, u"CAMISA"_s, u"CAMISA"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000050' AND PRECOCUSTO = 11 "
                    "AND DATACUSTOCALC = '10.03.2026'"_s),
              6);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000050' AND ESTOQUE = 3"_s), 2);
    EXPECT_GE(conta(u"SELECT COUNT(*) FROM MOVLOG WHERE CHAVE = '01000050'"_s), 6);
}

TEST_F(GravacaoCadProd, HistoricoDaDescricaoUmaLinhaPorMes)
{
    produto(u"000070"_s, u"LIVRO AZUL"_s);
    ASSERT_TRUE(altera(u"000070"_s, u"LIVRO VERDE"_s, u"LIVRO AZUL"_s));
    relogio::fixar(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    ASSERT_TRUE(altera(u"000070"_s, u"LIVRO ROXO"_s, u"LIVRO VERDE"_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM REGISTRO_0205 WHERE CODPROD = '000070'"_s), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM REGISTRO_0205 WHERE CODPROD = '000070' AND DESCR_ANT_ITEM = 'LIVRO AZUL' "
                    "AND DT_INI = '05.01.2026' AND DT_FIM = '20.03.2026'"_s),
              1);
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000070'"_s).toString(), u"LIVRO ROXO"_s);

    // On the month's last day the description stays and nothing is written.
    relogio::fixar(QDateTime(QDate(2026, 3, 31), QTime(9, 0)));
    ASSERT_TRUE(altera(u"000070"_s, u"LIVRO PRETO"_s, u"LIVRO ROXO"_s));
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000070'"_s).toString(), u"LIVRO ROXO"_s);
    EXPECT_EQ(banco.valor(u"SELECT DT_FIM FROM REGISTRO_0205 WHERE CODPROD = '000070'"_s).toDate(), QDate(2026, 3, 20));
    EXPECT_TRUE(dialogos.textos().join(u" "_s).contains(u"A descrição do produto não será alterada."_s));
}

TEST_F(GravacaoCadProd, AuditoriaEIntegracaoSoComSuasChaves)
{
    struct Caso {
        bool log;
        bool integ;
    };
    for (const Caso& c : {Caso{false, false}, Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
        SCOPED_TRACE(c.log * 10 + c.integ);
        banco.executar(u"UPDATE PARACAD SET USARLOG = '%1', USARINTEG = '%2'"_s.arg(c.log ? u"S"_s : u"N"_s,
                                                                                   c.integ ? u"S"_s : u"N"_s));
        banco.executar(u"DELETE FROM MOVLOG"_s);
        banco.executar(u"DELETE FROM MVINTEG"_s);
        Estacao e(conexao());
        ASSERT_TRUE(e.inclui(u"GIZ"_s));
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG"_s) > 0, c.log);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MVINTEG"_s) > 0, c.integ);
    }
}

TEST_F(GravacaoCadProd, FalhaNaGravacaoNaoDeixaNada)
{
    struct Caso {
        const char* nome;
        QStringList preparo;  // makes the save fail
        bool falhaPrecosGrade;
        int tipoGrade;
        QString mensagem;
    };
    const QList<Caso> casos{
        {"no estoque da filial",
         {u"CREATE EXCEPTION E_FALHA 'estoque recusado'"_s,
          u"CREATE TRIGGER T_FALHA FOR COMPPROD BEFORE UPDATE AS BEGIN EXCEPTION E_FALHA; END"_s},
         false, 0, u"Ocorreu um erro durante a atualização do preço custo:\r"_s},
        {"nos precos da grade, depois de tudo", {}, true, 0, u"falha nos preços da grade de 000090"_s},
        {"produto de grade sem grades", {}, false, 1,
         u"Impossível lançar o preço de custo para esse produto, pois o mesmo usa grade \re não existem "
         "relações definidas entre produto e grade."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste novo;
        novo.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, DT_CADASTRO) VALUES ('000090', 'MESA', %1, "
                      "'05.01.2026')"_s.arg(c.tipoGrade));
        novo.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, PRECO) VALUES ('000090', 'CX', '01', 9)"_s);
        if (c.tipoGrade == 0)
            novo.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                          "VALUES ('000090', '01', '0000', 0, 5)"_s);
        for (const QString& sql : c.preparo)
            novo.executar(sql);
        auto cn = novo.novaConexao();
        Estacao e(cn.get());
        e.rotinas.falhaPrecosGrade = c.falhaPrecosGrade;
        e.rotinas.tipoGrade = c.tipoGrade;
        auto* unidade = new TProdunid;
        unidade->SetUnidade(u"DZ"_s);
        unidade->SetCodempresa(u"01"_s);
        e.rotinas.unidades.Adicionar(unidade);
        e.rotinas.descricaoLida = u"MESA"_s;
        e.estado.Opcao = u"A"_s;
        e.v.DefinirTexto(u"CodProd"_s, u"000090"_s);
        e.v.DefinirTexto(u"Descricao"_s, u"MESA REDONDA"_s);
        e.v.DefinirTexto(u"PrecoCusto"_s, u"6"_s);
        dialogos.limpar();
        EXPECT_FALSE(e.confirmacao.Confirma());
        EXPECT_TRUE(dialogos.textos().join(u" "_s).contains(
            u"Ocorreu um erro durante a atualização do produto:\r"_s + c.mensagem))
            << dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_EQ(novo.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000090'"_s).toString(), u"MESA"_s);
        EXPECT_EQ(novo.valor(u"SELECT LIST(UNIDADE) FROM PRODUNID WHERE CODPROD = '000090'"_s).toString(), u"CX"_s);
        EXPECT_EQ(novo.valor(u"SELECT COUNT(*) FROM REGISTRO_0205"_s).toInt(), 0);
        EXPECT_EQ(novo.valor(u"SELECT COUNT(*) FROM PRODUTODETALHE"_s).toInt(), 0);
        EXPECT_TRUE(e.rotinas.copiados.isEmpty());
    }
}

}  // namespace

}  // namespace teste_registers_products_gravacao_cad_prod_test
