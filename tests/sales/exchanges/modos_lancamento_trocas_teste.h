#pragma once

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "lancamento_trocas_teste.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/sem_origem_trocas.h"
#include "sales/exchanges/troca_motivos_dao.h"

#include <gtest/gtest.h>
#include <optional>

// The exchange entry form's engine on 15/03/2027, branch "01", the user
// ADMIN logged in (JOAO registered too), one reason registered, and
// operation types 901 (identified) and 902 (not identified) that the
// settings of a fresh database may use once PARAMTROCAS names them. The
// test is skipped while a routine of another part of the screen that the
// reset runs is still to be written.
class ModosLancamentoTrocasTeste : public LancamentoTrocasTeste {
protected:
    void SetUp() override
    {
        LancamentoTrocasTeste::SetUp();
        relogio::fixar(QDateTime(QDate(2027, 3, 15), QTime(9, 30)));
        for (const char* sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('01', 'MATRIZ', 'SP') "
                 "MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)",
                 "UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO') MATCHING (USUARIO)",
                 "INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (1, 'DEFEITO')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, ATIVO, ATUALEST, COMISSAO) "
                 "VALUES ('901', 'TROCA IDENT', 'A', 'S', 'S', 'S', 'N')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, ATIVO, ATUALEST, COMISSAO) "
                 "VALUES ('902', 'TROCA NAO IDENT', 'A', 'N', 'S', 'S', 'N')",
                 "UPDATE PARAMTROCAS SET CODOPERDOCTOIDENT = '901', CODOPERDOCTONAOIDENT = '902', "
                 "MOVIMENTACAODEESTOQUE = 0"})
            executar(QString::fromUtf8(sql));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        // Whatever asks the settings without a connection reads the shared one.
        fonteParametros.emplace([] { return TConexao::getInstancia()->GetConexao(); });
        cria();
    }
    void TearDown() override
    {
        LancamentoTrocasTeste::TearDown();
        PLiberaTabelaAcessos();
        TabelaAcessos().Limpar();
        TSessao::destruirInstancia();
        relogio::fixar(QDateTime());
        ValoresLogin() = TValoresLogin();
    }
    // Logs JOAO in at that level of the entry form.
    void logaJoao(const QString& Nivel)
    {
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("JOAO"));
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(QStringLiteral("FRMLANCAMENTODETROCAS"), Nivel);
    }
    TModosLancamentoTrocas& modos() { return motor->Modos(); }
    std::optional<Registro<TParametrosBO::TFonteConexao>::Substituicao> fonteParametros;
    // Appends an exchange line of that value (the grid opened when closed).
    void linha(double Valor, const QString& CodProd = QStringLiteral("000001"))
    {
        TClientDataSet& t = ctx().cdsTrocas;
        if (!t.Active())
            t.CreateDataSet();
        t.Append();
        t.FieldByName(QStringLiteral("Codprod")).SetValue(CodProd);
        t.FieldByName(QStringLiteral("Valor")).SetValue(Valor);
        t.FieldByName(QStringLiteral("IdComp")).SetValue(ctx().ProximoIdComp());
        t.Post();
    }
};
