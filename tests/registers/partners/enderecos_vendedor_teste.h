/*
 * Supplies the fixture and the two recording doubles for tests of the seller register's address
 * and search topics. The engine double shares the fixture's state object with the topics under
 * test, so a successful search moves the current row that they read, and both doubles append each
 * recorded call to a string list that a test can compare in order. SetUp fills the lookup tables,
 * turns the web postal-code search off and registers the fake service; TearDown unregisters it
 * again. A test that wants the web search calls webCep(true) before it exercises the topic.
 */
#pragma once

// The seller register's address and search topics on a fresh database with
// the recording screen, a recording engine and type topic, and the
// postal-code service answering what the test put in: states SP and RJ with
// a few cities, three routes, two branches and two territories.
#include "core/funcoes/registro.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/topicos_cad_vende.h"
#include "support/banco_teste.h"
#include "support/consulta_cep_falsa.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_vende_falsa.h"

#include <QStringList>
#include <functional>

// The engine as the topics call it: each call recorded; Localizar finds the
// codes of the state's rows; PExclui deletes the current row as the engine
// would after its checks and its confirmation.
class MotorEnderecosVendedorFalso : public IMotorCadVende {
public:
    explicit MotorEnderecosVendedorFalso(TEstadoCadVende& Estado) : estado_(Estado) {}
    void Voltacons() override { chamadas << QStringLiteral("Voltacons"); }
    void PMostraDados() override { chamadas << QStringLiteral("PMostraDados"); }
    // The search runs over the rows already loaded in the state, not over the database. The stored
    // code is trimmed but the argument is not, so a caller has to pass the code without padding.
    // On a miss the current row stays where it was, and if two rows had the same code the first
    // would win.
    bool Localizar(const QString& CodVendedor) override
    {
        chamadas << QStringLiteral("Localizar ") + CodVendedor;
        for (int i = 0; i < estado_.Linhas.size(); ++i)
            if (estado_.Linhas[i].value(QStringLiteral("CODVENDEDOR")).toString().trimmed() == CodVendedor) {
                estado_.Atual = i;
                return true;
            }
        return false;
    }
    void Reabrir() override { chamadas << QStringLiteral("Reabrir"); }
    void PExclui(bool DaGrade) override
    {
        chamadas << (DaGrade ? QStringLiteral("PExclui grade") : QStringLiteral("PExclui"));
        // Without a hook the call is recorded and no row goes away. A test that needs the deletion
        // to happen assigns a function that changes the state or the tables itself.
        if (exclui)
            exclui();
    }
    void PCamposLimpa() override { chamadas << QStringLiteral("PCamposLimpa"); }
    void HabilitaOpcao() override { chamadas << QStringLiteral("HabilitaOpcao"); }
    bool FValidaCodigo() override { return true; }
    bool FValidaTipoPessoa() override { return true; }
    bool FValidaCidade() override { return true; }

    QStringList chamadas;
    std::function<void()> exclui;

private:
    TEstadoCadVende& estado_;
};

// The type topic as the search panel calls it, recorded.
class TiposPesquisaVendedoresFalso : public ITiposVendedor {
public:
    void FormCreate() override {}
    void PAjustaTipoVendedor() override {}
    void PAjustaTipoPreposto() override { chamadas << QStringLiteral("PAjustaTipoPreposto"); }
    // The flag becomes part of the recorded text, so true is seen by a test as
    // "PHabilitaNetworkMarketing S".
    void PHabilitaNetworkMarketing(bool Sim) override
    {
        chamadas << QStringLiteral("PHabilitaNetworkMarketing ") + (Sim ? QStringLiteral("S") : QStringLiteral("N"));
    }
    void ReabrirListas(const QString&) override {}
    void Mostrar(const QVariantHash&) override {}
    void Limpar() override {}
    bool ValidarGravacao() override { return true; }
    void PreencherGravacao(QVariantHash&) override {}
    void GravarSeguimentos(const QString&, bool) override {}
    void PCancelaComissaoNivel(const QString&) override {}
    bool TipoComSenha() const override { return false; }
    QString TipoSelecionado() const override { return {}; }
    QStringList chamadas;
};

class EnderecosVendedorTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Parameters are held by a single instance that outlives a test; dropping it here keeps
        // values read by an earlier test out of this one.
        TParametrosBO::destruirInstancia();
        // UPDATE OR INSERT with MATCHING leaves one row per state whether or not the fresh
        // database already has it, where a plain INSERT could hit the key.
        for (const char* uf : {"SP", "RJ"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)")
                               .arg(QLatin1String(uf)));
        banco.executar(QStringLiteral("DELETE FROM CIDADES"));
        // Each literal is a ready list of quoted SQL values that replaces %1 whole, so its order
        // has to follow the column list of the INSERT.
        for (const char* c : {"'00012', 'CAMPINAS', 'SP'", "'00020', 'SAO PAULO', 'SP'",
                              "'00030', 'RIO DE JANEIRO', 'RJ'"})
            banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES (%1)")
                               .arg(QLatin1String(c)));
        banco.executar(QStringLiteral("DELETE FROM ROTAS"));
        for (const char* r : {"'00003', 'ZONA NORTE'", "'00001', 'CENTRO'", "'00007', 'LITORAL'"})
            banco.executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES (%1)").arg(QLatin1String(r)));
        for (const char* f : {"'01', 'MATRIZ'", "'02', 'FILIAL CENTRO'"})
            banco.executar(
                QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES (%1) MATCHING (CODEMPRESA)")
                    .arg(QLatin1String(f)));
        // A territory has one row per city: 0001 covers 00012 and 00020 and 0002 covers 00030,
        // hence three rows for two territories.
        for (const char* p : {"'0001', 'NORTE', '00012'", "'0001', 'NORTE', '00020'", "'0002', 'SUL', '00030'"})
            banco.executar(QStringLiteral("INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES (%1)")
                               .arg(QLatin1String(p)));
        webCep(false);
        // The registry receives the address of a fixture member, so TearDown has to clear it
        // before the fixture is destroyed, or the pointer would dangle.
        Registro<IConsultaCEP>::registrar(&cepWeb);
    }
    void TearDown() override
    {
        Registro<IConsultaCEP>::registrar(nullptr);
        TParametrosBO::destruirInstancia();
    }
    // The table is changed first and the parameters instance dropped after it, so the next use of
    // the parameters reads the new value.
    void webCep(bool Ligado) const
    {
        banco.executar(QStringLiteral("UPDATE PARACAD SET BUSCACEPBRASILAPI = %1").arg(Ligado ? 1 : 0));
        TParametrosBO::destruirInstancia();
    }

    VisaoCadVendeFalsa visao;
    TEstadoCadVende estado;
    // The engine keeps a reference to the state, so it stays declared after it: members are built
    // in declaration order.
    MotorEnderecosVendedorFalso motor{estado};
    TiposPesquisaVendedoresFalso tipos;
    DialogosRoteirizados dialogos;
    ConsultaCepFalsa cepWeb;
};
