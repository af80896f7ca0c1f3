/*
 * Puts the real seller engine on a test database and replaces its screen and three collaborators
 * with in-memory fakes. The fakes count calls or append seller codes to lists, and their answers
 * come from public fields that a test may change at any moment. The fixture owns the fakes, so a
 * test changes an answer there and the engine sees it on its next call. Parameters and rows are
 * prepared first, then abrir() builds the engine, and after that the test types values and reads
 * the recorders.
 */
#pragma once

// The seller register's engine on a fresh database with the recording
// screen and recording stand-ins of its three topics: states SP and RJ,
// the branch "01" logged, no seller; the user's level and the parameters
// set by the test.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/motor_cad_vende.h"
#include "registers/partners/topicos_cad_vende.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_vende_falsa.h"

#include <functional>
#include <memory>

// The seller types: the selected letter is `tipo`; the save's checks
// answer `validaGravacao`; the follow-ups run `seguimentos` when set (a
// test makes them write or raise inside the save's transaction).
class TiposVendedorFalso : public ITiposVendedor {
public:
    void FormCreate() override { ++criacoes; }
    void PAjustaTipoVendedor() override { ++ajustes; }
    // Leaves no trace, so a test cannot tell from this fake whether the engine called it.
    void PAjustaTipoPreposto() override {}
    void PHabilitaNetworkMarketing(bool Sim) override { redeHabilitada = Sim; }
    void ReabrirListas(const QString& CodVendedor) override { listasSem << CodVendedor; }
    void Mostrar(const QVariantHash& Linha) override { mostrados << db::TextoDaLinha(Linha, QStringLiteral("CODVENDEDOR")); }
    void Limpar() override { ++limpezas; }
    bool ValidarGravacao() override
    {
        ++validacoes;
        return validaGravacao;
    }
    // The responsible seller and the links go as typed.
    void PreencherGravacao(QVariantHash& Linha) override
    {
        // insert replaces a value already held under the key, so these five columns end with the
        // fake's values whatever the row carried before the call.
        Linha.insert(QStringLiteral("TIPOVENDEDOR"), tipo);
        Linha.insert(QStringLiteral("CODSUPERVISOR"), QString());
        Linha.insert(QStringLiteral("PRECOVENDEDOR"), 1);
        Linha.insert(QStringLiteral("CODVENDEDORRESPONSAVEL"), responsavel);
        Linha.insert(QStringLiteral("LINKSFORCAVENDAPREPOSTOS"), links);
    }
    void GravarSeguimentos(const QString& CodVendedor, bool Alteracao) override
    {
        // The entry is written before the hook runs, so it remains even when the hook throws.
        // Altering seller 000001 gives "A 000001" and including it gives "I 000001".
        seguimentosGravados << (Alteracao ? QStringLiteral("A ") : QStringLiteral("I ")) + CodVendedor;
        // Calling an empty std::function throws, hence the test for a hook first. An exception
        // from the hook itself passes straight on to the engine.
        if (seguimentos)
            seguimentos(CodVendedor);
    }
    void PCancelaComissaoNivel(const QString& CodVendedor) override { cancelamentos << CodVendedor; }
    bool TipoComSenha() const override { return tipo == QLatin1String("V") || tipo == QLatin1String("C"); }
    QString TipoSelecionado() const override { return tipo; }

    QString tipo = QStringLiteral("V");
    QString responsavel;
    QString links;
    bool validaGravacao = true;
    std::function<void(const QString&)> seguimentos;
    int criacoes = 0;
    int ajustes = 0;
    int limpezas = 0;
    int validacoes = 0;
    bool redeHabilitada = false;
    QStringList listasSem;
    QStringList mostrados;
    QStringList seguimentosGravados;
    QStringList cancelamentos;
};

// The address block: the city and branch checks answer what the test set;
// Esc closes a list when `listaAberta` is set (and clears it).
class EnderecosVendedorFalso : public IEnderecosVendedor {
public:
    void FormCreate() override { ++criacoes; }
    void FormActivate() override { ++ativacoes; }
    void Mostrar(const QVariantHash& Linha) override { mostrados << db::TextoDaLinha(Linha, QStringLiteral("CODVENDEDOR")); }
    void Limpar() override {}
    bool FValidaCidade() override
    {
        ++cidadesValidadas;
        return cidadeValida;
    }
    bool FValidaFilial() override { return filialValida; }
    // Returns the value held before clearing it: with listaAberta true, two calls in a row answer
    // true, then false.
    bool EscFechaLista() override { return std::exchange(listaAberta, false); }

    bool cidadeValida = true;
    bool filialValida = true;
    bool listaAberta = false;
    int criacoes = 0;
    int ativacoes = 0;
    int cidadesValidadas = 0;
    QStringList mostrados;
};

// BtPesqClick only counts and does not open the panel. A test that needs it open sets `painel`
// itself, and BtVoltarClick closes it again.
class PesquisaVendedoresFalsa : public IPesquisaVendedores {
public:
    void BtPesqClick() override { ++pesquisas; }
    bool PainelVisivel() const override { return painel; }
    void BtVoltarClick() override
    {
        ++voltas;
        painel = false;
    }
    void BtListaClick() override { ++listas; }

    bool painel = false;
    int pesquisas = 0;
    int voltas = 0;
    int listas = 0;
};

class CadVendeTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The parameters live in a shared instance that outlasts a test. Dropping it keeps values
        // read by an earlier test out of this one.
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("10/01/2024");
        // The statement matches on ESTADO, so it works whether or not the state is already there,
        // where a plain INSERT could collide.
        for (const char* uf : {"SP", "RJ"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)")
                               .arg(QLatin1String(uf)));
        banco.executar(QStringLiteral("DELETE FROM VENDEND"));
    }
    void TearDown() override
    {
        // The engine was given the raw pointer from cn.get(), so it goes first, while the
        // connection and the fakes still exist.
        motor.reset();
        TParametrosBO::destruirInstancia();
    }

    // The engine made as the window makes it, at idle.
    TMotorCadVende& abrir()
    {
        // A second call replaces the engine but keeps the fakes, so their counters run on:
        // criacoes would then cover both engines.
        motor = std::make_unique<TMotorCadVende>(visao, estado, cn.get(), tipos, enderecos, pesquisa);
        motor->FormCreate();
        motor->FormShow();
        motor->FormActivate();
        return *motor;
    }

    // Writes the row straight to the table, past the engine's checks. Without CgcCpf the column
    // gets an empty string, not NULL. The start time is stored as six digits, while preencher()
    // types it with colons.
    void vendedor(const QString& Cod, const QString& Nome, const QString& CgcCpf = QString()) const
    {
        banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, BAIRRO, ESTADO, CGCCPF, ATIVO, "
                                      "TIPOVENDEDOR, HORAINI) VALUES ('%1', '%2', 'CENTRO', 'SP', '%3', 'S', 'V', "
                                      "'083000')")
                           .arg(Cod, Nome, CgcCpf));
    }

    // A physical person every check accepts, typed into the fields.
    void preencher(const QString& Nome = QStringLiteral("JOAO DA SILVA"))
    {
        // The CPF has valid check digits: the weighted sum 162 leaves 8 modulo 11, giving 3, and
        // the sum 204 leaves 6, giving 5. HoraFim holds only the mask's blanks and colons, an end
        // time left unfilled.
        const QPair<const char*, QString> campos[] = {
            {"Nome", Nome},
            {"Endereco", QStringLiteral("RUA DAS FLORES")},
            {"Bairro", QStringLiteral("CENTRO")},
            {"Estado", QStringLiteral("SP")},
            {"CodCidade", QStringLiteral("00123")},
            {"CodTipoPes", QStringLiteral("F")},
            {"CGCCPF", QStringLiteral("111.444.777-35")},
            {"Telefone", QStringLiteral("(11)3333-4444")},
            {"Comissao", QStringLiteral("2,50")},
            {"HoraIni", QStringLiteral("12:30:00")},
            {"HoraFim", QStringLiteral("  :  :  ")},
            {"EMail", QStringLiteral("joao@exemplo.com.br")},
            {"Senha", QStringLiteral("s3cr3t")},
        };
        for (const auto& [campo, valor] : campos)
            visao.DefinirTexto(QString::fromLatin1(campo), valor);
    }

    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }

    VisaoCadVendeFalsa visao;
    TEstadoCadVende estado;
    TiposVendedorFalso tipos;
    EnderecosVendedorFalso enderecos;
    PesquisaVendedoresFalsa pesquisa;
    DialogosRoteirizados dialogos;
    // Declared last so that it is destroyed before the members it works with, even if TearDown did
    // not reset it.
    std::unique_ptr<TMotorCadVende> motor;
};
