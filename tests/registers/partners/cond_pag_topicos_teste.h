#pragma once

// The payment terms register's topics on a fresh database, with a recording
// screen and a stand-in of the register's engine: four terms ("000" and
// three more), two payment forms, two banks with an agency each, the
// agency's accounts of several branches and two cash accounts of the chart;
// branch "01" and user "JOAO" logged in.
#include "core/db/sql_direto.h"
#include "core/funcoes/message_util.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_cd_pra.h"
#include "registers/partners/integracao_cond_pag.h"
#include "registers/partners/pesquisa_cond_pag.h"
#include "registers/partners/topicos_cad_cd_pra.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_cd_pra_falsa.h"

#include <QStringList>
#include <memory>

// The engine as the topics see it: the terms read from CONDPAG in the order
// asked (the current one kept), the shown row handed to the integration
// topic, and the calls recorded. The exclusion test refuses "000" as the
// register does.
class MotorCadCdPraFalso : public IMotorCadCdPra {
public:
    MotorCadCdPraFalso(TEstadoCadCdPra& Estado, TCustomConnection* Conexao) : estado(Estado), conexao(Conexao) {}

    void HabilitaOpcao() override { chamadas << QStringLiteral("HabilitaOpcao"); }
    void PMostraDados() override
    {
        // Recorded before the row is looked up, so the call is listed even when there is no
        // current row; in that case mostrado keeps the last code shown.
        chamadas << QStringLiteral("PMostraDados");
        if (const QVariantHash* l = estado.LinhaAtual()) {
            mostrado = db::TextoDaLinha(*l, QStringLiteral("CODPRAZO"));
            if (integracao)
                integracao->Mostrar(*l);
        }
    }
    void PCamposEnabled() override { chamadas << QStringLiteral("PCamposEnabled"); }
    void PCamposNaoEnabled() override { chamadas << QStringLiteral("PCamposNaoEnabled"); }
    void PCamposLimpa() override { chamadas << QStringLiteral("PCamposLimpa"); }
    void Reabrir(bool OrdemDescricao) override
    {
        chamadas << (OrdemDescricao ? QStringLiteral("Reabrir descricao") : QStringLiteral("Reabrir codigo"));
        const QVariantHash* atual = estado.LinhaAtual();
        // The code is copied out before Linhas is replaced below, since the row it comes from
        // belongs to the old list. With no current row it stays empty.
        const QString codigo = atual ? db::TextoDaLinha(*atual, QStringLiteral("CODPRAZO")) : QString();
        estado.Linhas = db::TodasLinhas(conexao, OrdemDescricao
                                                     ? QStringLiteral("SELECT * FROM CONDPAG ORDER BY DESCRICAO")
                                                     : QStringLiteral("SELECT * FROM CONDPAG ORDER BY CODPRAZO"));
        estado.OrdemDescricao = OrdemDescricao;
        // Falls back to the first row, or -1 for an empty table, when the loop below doesn't find
        // the former code. With "002" current, a reopening by code gives 000, 001, 002, 003 and
        // ends with Atual at 2.
        estado.Atual = estado.Linhas.isEmpty() ? -1 : 0;
        for (int i = 0; i < estado.Linhas.size(); ++i)
            if (db::TextoDaLinha(estado.Linhas[i], QStringLiteral("CODPRAZO")) == codigo)
                estado.Atual = i;
    }
    bool PodeExcluirMostrado() override
    {
        chamadas << QStringLiteral("PodeExcluirMostrado");
        // The answer depends on the last row shown, not on estado.Atual: after Reabrir moves the
        // index, PMostraDados must run before this test sees the new row. Before anything is shown
        // mostrado is empty and exclusion is allowed.
        if (mostrado == QStringLiteral("000")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Cadastro \"À VISTA\" não pode ser excluído."));
            return false;
        }
        return true;
    }
    void PExclui(bool DaGrade) override
    {
        // Only the origin of the request is recorded; no row leaves CONDPAG or the state.
        chamadas << (DaGrade ? QStringLiteral("PExclui grade") : QStringLiteral("PExclui"));
    }

    TEstadoCadCdPra& estado;
    TCustomConnection* conexao;
    // Not owned. It is null until abrir() sets it, because the topic needs the engine in its
    // constructor and so can't exist first.
    IIntegracaoCondPag* integracao = nullptr;
    QString mostrado;
    QStringList chamadas;
};

class CondPagTopicosTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Parameters held by the instance of an earlier test must not carry over into this one.
        TParametrosBO::destruirInstancia();
        for (const char* t : {"CONDPAG", "FORPGTO", "BANCOS", "AGENCIA", "CONTAS", "PCONTAS"})
            banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')"));
        banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('02', 'CHEQUE')"));
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO DO BRASIL')"));
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0237', 'BRADESCO')"));
        banco.executar(QStringLiteral("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00123', 'CENTRO')"));
        banco.executar(QStringLiteral("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0237', '00456', 'PRACA')"));
        // One account for each branch case under the same bank and agency: "ZZ", the logged-in
        // "01", another branch, and none. The empty text in the last pair becomes NULL, not an
        // empty string.
        const char* const contas[][2] = {{"1000", "ZZ"}, {"2000", "01"}, {"3000", "02"}, {"4000", ""}};
        for (const auto& [conta, empresa] : contas)
            banco.executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES "
                                          "('0001', '00123', '%1', %2)")
                               .arg(QLatin1String(conta),
                                    *empresa ? QStringLiteral("'%1'").arg(QLatin1String(empresa))
                                             : QStringLiteral("NULL")));
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'C')"));
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'FORNECEDORES', 'D')"));
        // This shorter code is the beginning of both accounts above, so a look-up that matched by
        // prefix would confuse them.
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('10100', 'SINTETICA', 'C')"));
        prazo(QStringLiteral("000"), QStringLiteral("À VISTA"), 0, 0);
        prazo(QStringLiteral("001"), QStringLiteral("CARTAO 30"), 30, 0);
        prazo(QStringLiteral("002"), QStringLiteral("BOLETO 30"), 30, 5.5);
        prazo(QStringLiteral("003"), QStringLiteral("CHEQUE 30 60"), 30, 0);
        integracaoLigada(true);
    }
    void TearDown() override
    {
        // Released in reverse order of creation: the search was built on the integration topic,
        // and both were built on the engine.
        pesquisa.reset();
        integracao.reset();
        motor.reset();
        TParametrosBO::destruirInstancia();
    }

    void integracaoLigada(bool Sim) const
    {
        // Changes the table only and leaves any existing TParametrosBO instance alone. SetUp turns
        // the setting on before the topics exist.
        banco.executar(QStringLiteral("UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = '%1'")
                           .arg(Sim ? QStringLiteral("S") : QStringLiteral("N")));
    }

    void prazo(const QString& Cod, const QString& Descricao, int Prazo1, double Encargos) const
    {
        // Instalments 2 to 12 are filled with zeros, so both lists get eleven pairs, in the same
        // order as each other. Each starts with a comma because it is appended to the first
        // instalment's columns and values.
        QString colunas, valores;
        for (int i = 2; i <= 12; ++i) {
            colunas += QStringLiteral(", PRAZO%1, PERCENT%1").arg(i);
            valores += QStringLiteral(", 0, 0");
        }
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PERCENT1, AUMENTOPRECO1%1) "
                                      "VALUES ('%2', '%3', %4, %5, %6%7)")
                           .arg(colunas, Cod, Descricao)
                           .arg(Prazo1)
                           .arg(Prazo1 ? 100 : 0)
                           .arg(Encargos)
                           .arg(valores));
    }

    // The topics made as the register makes them, the window just created.
    void abrir()
    {
        motor = std::make_unique<MotorCadCdPraFalso>(estado, cn.get());
        integracao = std::make_unique<TIntegracaoCondPag>(*motor, visao, estado, cn.get());
        pesquisa = std::make_unique<TPesquisaCondPag>(*motor, visao, estado, *integracao, cn.get());
        motor->integracao = integracao.get();
        integracao->FormCreate();
        // Loads the rows by code and makes the first one current, but shows nothing. It also
        // leaves "Reabrir codigo" in chamadas, which a test comparing the whole list must count or
        // clear.
        motor->Reabrir(false);
        // The window as it shows itself: no grid, no browsing, no "Perda(%)"
        // nor "Autoriz(%)".
        for (const char* c : {"GridPrazos", "BtVoltar", "BtAnterior", "BtProximo", "PercPerda", "PercAutorizado",
                              "LbPerda", "LbAutoriz"})
            visao.Mostrar(QString::fromLatin1(c), false);
    }

    // The fields open for typing, as inclusion leaves them.
    void incluir()
    {
        integracao->Limpar();
        integracao->Habilitar(true);
        integracao->PMostraIntegracao();
    }

    // Types into a field: its look-up follows, as the form's change signal
    // makes it.
    void digitar(const char* Campo, const QString& Texto)
    {
        const QString campo = QString::fromLatin1(Campo);
        // The text goes in before the handler runs, because the handlers take no argument. A field
        // not named below just receives its text.
        visao.DefinirTexto(campo, Texto);
        if (campo == QStringLiteral("CodForma"))
            integracao->CodFormaChange();
        else if (campo == QStringLiteral("CodBanco"))
            integracao->CodBancoChange();
        else if (campo == QStringLiteral("CodAgen"))
            integracao->CodAgenChange();
        else if (campo == QStringLiteral("Conta"))
            integracao->ContaChange();
        else if (campo == QStringLiteral("ContaCxa"))
            integracao->ContaCxaChange();
    }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    // State and screen are declared before the objects that hold references to them, so they also
    // outlive them on destruction.
    TEstadoCadCdPra estado;
    VisaoCadCdPraFalsa visao;
    std::unique_ptr<MotorCadCdPraFalso> motor;
    std::unique_ptr<TIntegracaoCondPag> integracao;
    std::unique_ptr<TPesquisaCondPag> pesquisa;
};
