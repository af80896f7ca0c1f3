/*
 * Runs the carrier engine against a real database, while recording doubles stand in for its screen
 * and its web services. SetUp() seeds the tables and then calls prepararBanco(); the test calls
 * abrir() itself, so rows and the access level can still be changed before the engine exists. The
 * engine and the test share one view object, so a test types into a control, calls an engine
 * method and reads the result from the view's fields or from the tables.
 */
#pragma once

// The carrier register's engine on a fresh database with a recording screen
// and scripted services: states SP and RJ with a few cities, one supplier,
// and the user's level set by the test.
#include "params/parametros_bo.h"
#include "registers/partners/controles_cad_trans.h"
#include "registers/partners/motor_cad_trans.h"
#include "registers/partners/visao_cad_trans.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <memory>
#include <stdexcept>

class VisaoCadTransFalsa : public VisaoControlesFalsa<IVisaoCadTrans> {
public:
    VisaoCadTransFalsa() : VisaoControlesFalsa(controlesCadTrans::Nomes) {}

    void MostrarAba(const QString& Aba) override { aba = Aba; }
    QString AbaAtual() const override { return aba; }
    QString Status(int Painel) const override { return status[Painel]; }
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito) override
    {
        status[Painel] = Texto;
        negrito[Painel] = Negrito;
    }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        Confere(Controle);
        itens[Controle] = Itens;
    }
    // The comma operator runs Confere() first and drops its result; a control whose index was
    // never set answers -1, no item chosen.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    void DefinirMascara(const QString& Controle, const QString& Mascara, int) override
    {
        Confere(Controle);
        mascaras[Controle] = Mascara;
    }
    void DefinirGrade(const QList<QStringList>& Linhas) override { grade = Linhas; }
    int LinhaGrade() const override { return linhaGrade; }
    void DefinirLinhaGrade(int Linha) override { linhaGrade = Linha; }
    void AbrirLista(const QString& Controle) override
    {
        Confere(Controle);
        listasAbertas << Controle;
    }
    void Beep() override { ++beeps; }
    void Fechar() override { fechada = true; }
    void CursorEspera(bool) override {}
    QString NivelAcesso() const override { return nivel; }
    void AbrirCadastroCidades() override { ++cadastroCidades; }
    // Counts the call and leaves both references as the caller passed them, so no supplier ever
    // comes out of this search.
    bool PesquisarFornecedor(QString&, QString&) override
    {
        ++pesquisasFornecedor;
        return false;
    }

    QString aba;
    QString status[2];
    bool negrito[2] = {false, false};
    QHash<QString, int> indices;
    QHash<QString, QString> mascaras;
    QList<QStringList> grade;
    int linhaGrade = -1;
    int beeps = 0;
    QStringList listasAbertas;
    bool fechada = false;
    QString nivel = QStringLiteral("3");
    int cadastroCidades = 0;
    int pesquisasFornecedor = 0;
};

// The web services answering what the test put in, or raising.
class ServicosCadTransFalsos : public IServicosCadTrans {
public:
    // The code is logged before the throw, so a test can count failed lookups too. With cep unset,
    // as it starts, the lookup raises.
    TJSONConsultaCEP ConsultaCEP(const QString& Cep) override
    {
        ceps << Cep;
        if (!cep)
            throw std::runtime_error("sem resposta");
        return *cep;
    }
    // Works the other way round from ConsultaCEP(): it answers by default, with whatever cnpj
    // holds, and raises only when erroCnpj has text.
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) override
    {
        cnpjs << Cnpj;
        if (!erroCnpj.isEmpty())
            throw std::runtime_error(erroCnpj.toStdString());
        return cnpj;
    }
    std::optional<TJSONConsultaCEP> cep;
    TJSONConsultaCNPJ cnpj;
    QString erroCnpj;
    QStringList ceps;
    QStringList cnpjs;
};

class CadTransTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Drops the shared parameters, so values loaded by an earlier test do not reach this one.
        TParametrosBO::destruirInstancia();
        banco.executar(QStringLiteral("DELETE FROM TRANSPT"));
        // MATCHING makes this an update when the state is already there, so the seed does not
        // depend on the table being empty.
        for (const char* uf : {"SP", "RJ"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)")
                               .arg(QLatin1String(uf)));
        banco.executar(QStringLiteral("DELETE FROM CIDADES"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00123', 'CAMPINAS', 'SP')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('50308', 'SAO PAULO', 'SP')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('04557', 'RIO DE JANEIRO', 'RJ')"));
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF) VALUES "
                                      "('000007', 'FORNECEDOR SETE LTDA', 'SETE', '11222333000181')"));
        prepararBanco();
    }
    void TearDown() override
    {
        // The engine goes first, while the view, connection and services it was given are still
        // alive.
        motor.reset();
        TParametrosBO::destruirInstancia();
    }
    virtual void prepararBanco() {}

    // The engine made as the window makes it, at idle.
    TMotorCadTrans& abrir()
    {
        // A second call destroys the previous engine, so a reference kept from an earlier abrir()
        // must not be used after it.
        motor = std::make_unique<TMotorCadTrans>(visao, cn.get(), servicos);
        motor->FormCreate();
        motor->FormShow();
        motor->FormActivate();
        return *motor;
    }

    // Inserts the row by SQL, past the engine's checks, so codes must be given in stored form,
    // such as '00123'. The four-value arg() replaces all the markers in one pass, so a percent
    // sign in a name is not taken as a marker.
    void transportadora(const QString& Cod, const QString& Nome, const QString& Cidade = QStringLiteral("00123"),
                        const QString& Estado = QStringLiteral("SP")) const
    {
        banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ENDERECO, BAIRRO, CODCIDADE, ESTADO, "
                                      "PESSOA_FJ, CGCCPF, REFCOMERCIAL) VALUES ('%1', '%2', 'RUA UM', 'CENTRO', '%3', "
                                      "'%4', 'J', '', 'REF ANTIGA')")
                           .arg(Cod, Nome, Cidade, Estado));
    }

    // A carrier every check accepts, typed into the fields.
    void preencher(const QString& Nome = QStringLiteral("TRANSPORTES BOA VIAGEM"))
    {
        // The city code "123" is the seeded '00123' without its zeros, and the address has a
        // double and a trailing space, so tests can see what the engine does to typed text.
        const QPair<const char*, QString> campos[] = {
            {"Nome", Nome},          {"Endereco", QStringLiteral("RUA  DAS FLORES ")},
            {"edtNumero", QStringLiteral("12")}, {"Bairro", QStringLiteral("CENTRO")},
            {"Estado", QStringLiteral("SP")},    {"CodCidade", QStringLiteral("123")},
            {"TipoPessoa", QStringLiteral("F")}, {"CGCCPF", QStringLiteral("11144477735")},
            {"Fone", QStringLiteral("(11)3333-4444")}, {"PlacaIni", QStringLiteral("ABC1D23")},
            {"EMail", QStringLiteral("frete@boaviagem.com.br")},
        };
        for (const auto& [campo, valor] : campos)
            visao.DefinirTexto(QString::fromLatin1(campo), valor);
    }

    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }

    VisaoCadTransFalsa visao;
    ServicosCadTransFalsos servicos;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCadTrans> motor;
};
