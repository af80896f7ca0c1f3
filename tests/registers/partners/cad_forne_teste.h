/*
 * Builds the supplier register's engine over a fake view and fake topics, on the test database's
 * connection. The fakes answer from public fields that a test sets beforehand, and keep much of
 * what they are asked in lists and counters. A test arranges those fields and some rows, drives
 * the engine, then reads the view, the fakes and the tables. The engine and the customer link fake
 * share one state object and one connection, so what one leaves there the other sees. Session,
 * login values and offline role are set before the engine is built.
 */
#pragma once

// The supplier register's engine and save on a fresh database: the fake
// view, stand-ins of the topics that record what they are asked, branch 01,
// user ADMIN, this machine the integration's server unless a test says not.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/motor_cad_forne.h"
#include "registers/partners/topicos_cad_forne.h"
#include "registers/partners/visao_cad_forne_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace cadForneTeste {

using namespace Qt::Literals::StringLiterals;

// Clearing, showing and saving go to one list in the order of the calls, so a test can check the
// sequence too: saving code 00012 adds "Gravar 00012".
class ContasFalsas : public IContasFiliaisFornecedor {
public:
    void Limpar() override { chamadas << u"Limpar"_s; }
    void Mostrar(const QString& C) override { chamadas << u"Mostrar "_s + C; }
    void Gravar(const QString& C) override { chamadas << u"Gravar "_s + C; }
    bool ListaAberta() const override { return aberta; }
    void FecharLista() override { aberta = false; }
    void AbrirLista() override { aberta = true; }
    // AbrirLista and FecharLista flip this flag without a trace in chamadas. A test may set it
    // directly to start with the list open.
    bool aberta = false;
    QStringList chamadas;
};

// Writes a contact row of its own through the connection when asked to
// save, so that a rollback shows; raises when told to.
class ContatosLinhasFalsos : public IContatosLinhasFornecedor {
public:
    void Limpar() override { ++limpezas; }
    void Mostrar(const QString& C) override { mostrados << C; }
    void Gravar(const QString& C) override
    {
        // Noted before the raise, so with falhar set a test still sees that the save got as far as
        // the contacts.
        gravados << C;
        if (falhar)
            throw Exception(u"falha ao gravar os contatos"_s);
    }
    void Habilitar(bool Sim) override { habilitado = Sim; }
    bool falhar = false;
    bool habilitado = false;
    int limpezas = 0;
    QStringList mostrados, gravados;
};

// Limpar leaves no trace here, so a test cannot check that the history was cleared.
// HabilitarCreditos keeps just the last value given.
class HistoricoFalso : public IHistoricoFornecedor {
public:
    void Limpar() override {}
    void Mostrar(const QString& C) override { mostrados << C; }
    void HabilitarCreditos(bool Sim) override { creditos = Sim; }
    bool creditos = false;
    QStringList mostrados;
};

class ChecagensFalsas : public IChecagensFornecedor {
public:
    bool FValidaCampos() override { return valido; }
    void PDecideVinculoCliente() override
    {
        ++decisoes;
        // The callback lets a test change the state in the middle of the engine's call, as a
        // user's decision would. It is optional, and calling an empty std::function would raise,
        // hence the check.
        if (decidir)
            decidir();
    }
    bool valido = true;
    int decisoes = 0;
    std::function<void()> decidir;
};

// The customer link written as its topic writes it, on the save's
// connection: the customer's other supplier loses it, this supplier and
// the customer point to each other.
class VinculoFalso : public IVinculoClienteFornecedor {
public:
    // Both are borrowed: the state and the connection belong to the fixture and must outlive this
    // object.
    explicit VinculoFalso(TEstadoCadForne& Estado, TCustomConnection* Conexao) : estado_(Estado), conexao_(Conexao) {}
    // The customer comes from the shared state, not from a parameter, so Vinculo.CodCliente must
    // be filled before this call. Both directions of the link are written, the supplier's row
    // first and the customer's after.
    void GravarVinculoPendente(const QString& CodFornec) override
    {
        const QString cliente = estado_.Vinculo.CodCliente;
        TFornecedorDaoImpl fornecedores(conexao_);
        fornecedores.DesamarraOutrosFornecedores(cliente, CodFornec);
        fornecedores.AmarraClienteFornecedor(cliente, CodFornec);
        TClienteDao(conexao_).GravaFornecedorCliente(CodFornec, cliente);
    }
    void AmarraFornecedorCliente(const QString& CodFornec, const QString& CodCliente) override
    {
        // The entry puts the customer first although the supplier is the first argument: supplier
        // 00005 and customer 00009 give "00009>00005". Unlike the pending link above, just the
        // customer's side is written.
        amarras << CodCliente + u'>' + CodFornec;
        TClienteDao(conexao_).GravaFornecedorCliente(CodFornec, CodCliente);
    }
    QStringList amarras;

private:
    TEstadoCadForne& estado_;
    TCustomConnection* conexao_;
};

class PesquisaFalsa : public IPesquisaFornecedores {
public:
    void ProximaChavePesquisa() override { ++chaves; }
    bool GradeVisivel() const override { return grade; }
    void Voltar() override { grade = false; }
    QString CodigoEscolhido() const override { return escolhido; }
    int chaves = 0;
    bool grade = false;
    QString escolhido;
};

class GuardaB2BFalsa : public IGuardaB2BFornecedor {
public:
    // The answer ignores the code, so one switch decides for whatever supplier is asked about.
    bool PodeExcluirFornecedor(const QString&) override { return pode; }
    bool pode = true;
};

class CaracteristicaFalsa : public ICaracteristicaTributariaFornecedor {
public:
    int CodigoEscolhido() const override { return codigo; }
    // What is shown becomes what is chosen, as both use the same field: after Mostrar(3),
    // CodigoEscolhido returns 3.
    void Mostrar(int C) override { codigo = C; }
    int codigo = 99;
};

class PortaFalsa : public IPortaMotorCadForne {
public:
    QString NivelAcesso() override { return nivel; }
    // Both levels come from the same field, so changing nivel changes them together.
    QString NivelAcessoForm() override { return nivel; }
    // Each move is kept as a signed step: one back and then one forward gives -1, 1.
    void FocarProximo(bool Anterior) override { passos << (Anterior ? -1 : 1); }
    QString ListaAberta() override { return lista; }
    void FecharListaAberta() override { lista.clear(); }
    void DefinirObservacaoSomenteLeitura(bool Sim) override { observacaoSomenteLeitura = Sim; }
    void StatusFonteNormal() override { ++fontesNormais; }
    void FiltroEndereco() override { ++filtros; }
    void FecharJanela() override { ++fechamentos; }
    QString nivel = u"3"_s;
    QString lista;
    QList<int> passos;
    bool observacaoSomenteLeitura = false;
    int fontesNormais = 0, filtros = 0, fechamentos = 0;
};

class CadForne : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base goes first because banco and cn, used below, come from it.
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(u"01"_s);
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().DataMovimento = u"10/01/2024"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        papelOffline("SERVIDOR");
        // Must exist before the engine, since the topics structure below dereferences this
        // pointer.
        vinculo = std::make_unique<VinculoFalso>(estado, cn.get());
        motor = std::make_unique<TMotorCadForne>(
            visao, estado, porta,
            TTopicosCadForne{contas, contatos, historico, checagens, *vinculo, pesquisa, guarda, caracteristica},
            cn.get());
    }
    void TearDown() override
    {
        // The engine goes first, while the connection and the singletons it may use are still
        // there. The instances and login values are global to the process, so without the resets
        // branch 01 and ADMIN would reach the next test.
        motor.reset();
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        TesteComConexao::TearDown();
    }
    void parametros(const QString& Sql)
    {
        banco.executar(Sql);
        // Dropped after the SQL, so that the next use builds the parameters anew instead of going
        // on with an instance made before the change.
        TParametrosBO::destruirInstancia();
    }
    void papelOffline(const char* Papel)
    {
        // Emptying the table first leaves exactly one row, so a test can call this again to
        // replace the role that SetUp wrote.
        banco.executar(u"DELETE FROM PARAWEB"_s);
        banco.executar(u"INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('%1')"_s.arg(QLatin1String(Papel)));
        TParametrosBO::destruirInstancia();
    }
    // Mais and Valores go together, in the same order and without a leading comma: "A, B" with "1,
    // 'x'" adds two columns and their values. Valores is raw SQL, so texts in it bring their own
    // quotes.
    void fornecedor(const QString& Codigo, const QString& Nome, const QString& Mais = {}, const QString& Valores = {})
    {
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO%1) VALUES ('%2', '%3', 'S'%4)"_s.arg(
            Mais.isEmpty() ? QString() : u", "_s + Mais, Codigo, Nome, Valores.isEmpty() ? QString() : u", "_s + Valores));
    }
    void cliente(const QString& Codigo, const QString& Nome, const QString& CodFornec = {})
    {
        // Without a supplier the column receives an empty text, not NULL.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('%1', '%2', '%3')"_s.arg(
            Codigo, Nome, CodFornec));
    }
    // Trimmed because CHAR columns come padded with blanks. A NULL reads as an empty text here and
    // as 0 in contagem.
    QString valor(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    int contagem(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // The view lists what is disabled, so a control never touched, or a name misspelt in the test,
    // counts as enabled.
    bool habilitado(const char* Controle) const { return !visao.desabilitados.contains(QLatin1String(Controle)); }
    // The fields of a complete supplier, as typed.
    void preencher(const QString& Nome = u"ACME LTDA"_s)
    {
        // These are screen texts, with masks, a decimal comma and a line break, because the view's
        // fields hold strings.
        const QPair<const char*, QString> campos[] = {
            {"Nome", Nome},          {"NomeFantasia", u"ACME"_s},   {"Endereco", u"RUA A"_s},
            {"Numero", u"10"_s},     {"Bairro", u"CENTRO"_s},       {"Estado", u"SP"_s},
            {"CodCidade", u"00001"_s}, {"Cep", u"01001-000"_s},     {"Fone", u"(11) 3333-4444"_s},
            {"CodTipoPes", u"J"_s},  {"CGCCPF", u"11.222.333/0001-81"_s}, {"InscEst", u"ISENTO"_s},
            {"EMail", u"a@b.com"_s}, {"ContaRedu", u"123"_s},       {"ContaCx", u"11.22.333"_s},
            {"TipoFornec", u"2"_s},  {"ComissaoPerc", u"1,50"_s},   {"Observacao", u"linha 1\nlinha 2"_s},
        };
        for (const auto& [c, v] : campos)
            visao.textos[QLatin1String(c)] = v;
        // These choices are kept by position, apart from the texts.
        visao.indices[u"cmbIdentificacao"_s] = 1;
        visao.indices[u"cmbRegime"_s] = 2;
        visao.indices[u"cmbDetalhe"_s] = 1;
    }

    VisaoCadForneFalsa visao;
    TEstadoCadForne estado;
    PortaFalsa porta;
    ContasFalsas contas;
    ContatosLinhasFalsos contatos;
    HistoricoFalso historico;
    ChecagensFalsas checagens;
    std::unique_ptr<VinculoFalso> vinculo;
    PesquisaFalsa pesquisa;
    GuardaB2BFalsa guarda;
    CaracteristicaFalsa caracteristica;
    // Declared last, so it is destroyed before the view, state and fakes it was given, even if
    // TearDown did not run.
    std::unique_ptr<TMotorCadForne> motor;
};

}  // namespace cadForneTeste
