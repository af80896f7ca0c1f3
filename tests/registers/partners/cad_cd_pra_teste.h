#pragma once

// The payment terms register's engine on a fresh database with a recording
// screen, stand-ins for its integration and search topics, a logged user and
// the user's level set by the test.
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/partners/motor_cad_cd_pra.h"
#include "registers/partners/topicos_cad_cd_pra.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "registers/partners/visao_cad_cd_pra_falsa.h"

#include <QStringList>
#include <memory>

// The payment form and settlement integration: records what the engine
// asks, and refuses the save when the test says so.
class IntegracaoCondPagFalsa : public IIntegracaoCondPag {
public:
    void FormCreate() override { chamadas << QStringLiteral("FormCreate"); }
    void PMostraIntegracao() override { chamadas << QStringLiteral("PMostraIntegracao"); }
    void Mostrar(const QVariantHash& Linha) override { mostrada = Linha; }
    void Limpar() override { chamadas << QStringLiteral("Limpar"); }
    void Habilitar(bool Sim) override { habilitada = Sim; }
    bool ValidarGravacao() override
    {
        chamadas << QStringLiteral("ValidarGravacao");
        return aceita;
    }
    void PreencherGravacao(QVariantHash& Linha, bool) override { Linha.insert(QStringLiteral("CODFORMA"), forma); }
    void LayoutAposEsc() override {}
    void LayoutAposCancelar() override { chamadas << QStringLiteral("LayoutAposCancelar"); }

    QStringList chamadas;
    QVariantHash mostrada;
    bool habilitada = false;
    bool aceita = true;
    QString forma = QStringLiteral("01");
};

// The search and consultation topic: counts its calls.
class PesquisaCondPagFalsa : public IPesquisaCondPag {
public:
    void Voltacons() override { ++voltacons; }
    void PMostraCampos() override {}
    void PMostraBotoes() override {}
    void PTestaPermissao() override { ++permissoes; }
    bool GradeVisivel() const override { return false; }
    void BtPesqClick() override {}
    void BtVoltarClick() override {}

    int voltacons = 0;
    int permissoes = 0;
};

class CadCdPraTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        ValoresLogin().DataMovimento = QStringLiteral("02/01/2027");
        sessao = std::make_unique<SessaoDeTeste>(QStringLiteral("01"), QStringLiteral("MARIA"));
        banco.executar(QStringLiteral("DELETE FROM CONDPAG"));
    }
    void TearDown() override
    {
        motor.reset();
        sessao.reset();
        ValoresLogin() = TValoresLogin();
        TParametrosBO::destruirInstancia();
    }

    // The engine made as the window makes it, at idle.
    TMotorCadCdPra& abrir()
    {
        motor = std::make_unique<TMotorCadCdPra>(visao, cn.get(), integracao, pesquisa);
        motor->FormCreate();
        motor->FormShow();
        return *motor;
    }

    void integracaoLigada() const { banco.executar(QStringLiteral("UPDATE PARACAD SET USARINTEG = 'S'")); }

    // A term of 30 days, 100%, with the extra columns given ("COL = value, ...").
    void prazo(const QString& Cod, const QString& Descricao, const QString& Colunas = {},
               const QString& Valores = {}) const
    {
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PERCENT1%1) VALUES "
                                      "('%2', '%3', 30, 100%4)")
                           .arg(Colunas.isEmpty() ? QString() : QStringLiteral(", ") + Colunas, Cod, Descricao,
                                Valores.isEmpty() ? QString() : QStringLiteral(", ") + Valores));
    }

    // The code typed and left with Enter.
    bool digitarCodigo(const QString& Cod)
    {
        visao.DefinirTexto(QStringLiteral("CodPrazo"), Cod);
        motor->Estado().UltimaTecla = 13;
        return motor->CodPrazoExit2();
    }

    // Days and shares typed into the pairs from the first.
    void pares(const QList<double>& Dias, const QList<QString>& Percentuais)
    {
        for (int i = 0; i < Dias.size(); ++i)
            visao.DefinirTexto(QStringLiteral("Prazo%1").arg(i + 1), QString::number(Dias[i]));
        for (int i = 0; i < Percentuais.size(); ++i)
            visao.DefinirTexto(QStringLiteral("Percent%1").arg(i + 1), Percentuais[i]);
    }

    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }
    int contar(const QString& Tabela, const QString& Onde = QStringLiteral("1 = 1")) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(Tabela, Onde)).toInt();
    }

    std::unique_ptr<SessaoDeTeste> sessao;
    VisaoCadCdPraFalsa visao;
    IntegracaoCondPagFalsa integracao;
    PesquisaCondPagFalsa pesquisa;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCadCdPra> motor;
};
