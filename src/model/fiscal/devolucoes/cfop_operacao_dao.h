#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/dao_tabela.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

// One CFOP that goes with a value of a field of a table (CFOP_OPERACAO):
// for TABELA "PEDIDOESTORNO", CAMPO "NFESTORNO", VALOR "1", the CFOPs an
// invoice reversing an issued invoice may carry.
class TCfop_operacao {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Tabela, {})
    MOVANTA_COLUNA(QString, Campo, {})
    MOVANTA_COLUNA(QString, Valor, {})
    MOVANTA_COLUNA(QString, Cfop, {})
};

class TColCfop_operacao : public TListaDe<TCfop_operacao> {
    Q_GADGET
public:
    TColCfop_operacao() : TListaDe<TCfop_operacao>(true) {}
    TCfop_operacao* GetItem(int Indice) const { return TListaDe<TCfop_operacao>::GetItem(Indice); }
    int Add(TCfop_operacao* Linha) { return Adicionar(Linha); }
};

// Reads only; the rows are written by the database upgrade and the
// operation-type register. Failures reach the caller unchanged.
class TCfop_operacaoDAO : public db::TDaoModelo<TCfop_operacao> {
public:
    explicit TCfop_operacaoDAO(TCustomConnection* Conexao);
    // The rows of the condition (empty: every row) in the database's order;
    // nullptr when none.
    std::unique_ptr<TColCfop_operacao> Listar(const TCondicaoSQL& Onde = {});
    // The first of them (in Ordem when given); nullptr when none.
    std::unique_ptr<TCfop_operacao> Retornar(const TCondicaoSQL& Onde = {}, const QString& Ordem = {});

    // The reversal CFOPs, and whether a CFOP is one of them.
    std::unique_ptr<TColCfop_operacao> CfopsEstorno();
    bool EhCfopEstorno(const QString& Cfop);

    // Whether any row lists CFOPs for a field of that table.
    bool TemCfopsDaTabela(const QString& Tabela);
    // The CFOPs listed for a value of a field of a table, in the order the
    // rows were entered.
    QStringList CfopsDoValor(const QString& Tabela, const QString& Campo, const QString& Valor);
};
