#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's settings of the exchange of goods: the single
// PARAMTROCAS row (the operation types of the return invoice, the search
// for origin documents, when stock moves, the permissions and what happens
// at the end of an exchange). One property per column; PermiteReimpressao
// and CONSIDERAACRESCIMO are integer columns that count as true only when
// they hold 1. The three Usuarios... lists are an older form of the exchange
// permissions: user names, each followed by a backslash.
//
// CONSIDERAACRESCIMO starts true; every other property starts empty or 0,
// also Geracreditofinaltroca, whose column default is 1: a database without
// that column gives no credit at the end of an exchange. MascaraQuant,
// MascaraValor and InformarVendedor belong to the exchange settings screen,
// which writes them itself.
class TParamtrocas {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codoperdoctoident, {})
    MOVANTA_COLUNA(QString, Codoperdoctonaoident, {})
    MOVANTA_COLUNA(int, QtdePadraoDiasConsulta, 0)
    MOVANTA_COLUNA(int, QtdePadraoDocumentos, 0)
    MOVANTA_COLUNA(int, Movimentacaodeestoque, 0)
    MOVANTA_COLUNA(int, Emitecomprovantedetroca, 0)
    MOVANTA_COLUNA(int, Permiteitemsemdoctoorigem, 0)
    MOVANTA_COLUNA(QString, UsuariosPermissaoSemDocOrig, {})
    MOVANTA_COLUNA(int, Trocaitemprecopromocional, 0)
    MOVANTA_COLUNA(QString, UsuariosPermissaoPrecoPromo, {})
    MOVANTA_COLUNA(int, Alteracreditoitem, 0)
    MOVANTA_COLUNA(QString, UsuariosPermissaoAltCredItem, {})
    MOVANTA_COLUNA(bool, PermiteReimpressao, false)
    MOVANTA_COLUNA_F(int, VisualizaPedidosFaturados, 0, "nova")
    MOVANTA_COLUNA(bool, CONSIDERAACRESCIMO, true)
    MOVANTA_COLUNA_F(int, Geracreditofinaltroca, 0, "nova")
    MOVANTA_COLUNA_F(int, Alteradatadatroca, 0, "nova")
    MOVANTA_COLUNA_F(QString, MascaraQuant, {}, "leitura")
    MOVANTA_COLUNA_F(QString, MascaraValor, {}, "leitura")
    MOVANTA_COLUNA_F(int, InformarVendedor, 0, "leitura")
    MOVANTA_COLUNA_F(int, ABATERFINANCEIRO, 0, "nova")
    MOVANTA_COLUNA_F(QString, ABATERFINANCEIROCONTACXDEV, {}, "nova")
    MOVANTA_COLUNA_F(QString, ABATERFINANCEIROCONTACXEXC, {}, "nova")

public:
    // Readers of the first fourteen settings that take the loader's answer
    // as it comes: with PARAMTROCAS empty (a null model) they give empty
    // text, 0 or false. The remaining settings need a model.
    static QString GetCodoperdoctoident(const TParamtrocas* P) { return P ? P->GetCodoperdoctoident() : QString(); }
    static QString GetCodoperdoctonaoident(const TParamtrocas* P)
    {
        return P ? P->GetCodoperdoctonaoident() : QString();
    }
    static int GetQtdePadraoDiasConsulta(const TParamtrocas* P) { return P ? P->GetQtdePadraoDiasConsulta() : 0; }
    static int GetQtdePadraoDocumentos(const TParamtrocas* P) { return P ? P->GetQtdePadraoDocumentos() : 0; }
    static int GetMovimentacaodeestoque(const TParamtrocas* P) { return P ? P->GetMovimentacaodeestoque() : 0; }
    static int GetEmitecomprovantedetroca(const TParamtrocas* P) { return P ? P->GetEmitecomprovantedetroca() : 0; }
    static int GetPermiteitemsemdoctoorigem(const TParamtrocas* P)
    {
        return P ? P->GetPermiteitemsemdoctoorigem() : 0;
    }
    static QString GetUsuariosPermissaoSemDocOrig(const TParamtrocas* P)
    {
        return P ? P->GetUsuariosPermissaoSemDocOrig() : QString();
    }
    static int GetTrocaitemprecopromocional(const TParamtrocas* P)
    {
        return P ? P->GetTrocaitemprecopromocional() : 0;
    }
    static QString GetUsuariosPermissaoPrecoPromo(const TParamtrocas* P)
    {
        return P ? P->GetUsuariosPermissaoPrecoPromo() : QString();
    }
    static int GetAlteracreditoitem(const TParamtrocas* P) { return P ? P->GetAlteracreditoitem() : 0; }
    static QString GetUsuariosPermissaoAltCredItem(const TParamtrocas* P)
    {
        return P ? P->GetUsuariosPermissaoAltCredItem() : QString();
    }
    static bool GetPermiteReimpressao(const TParamtrocas* P) { return P ? P->GetPermiteReimpressao() : false; }
    static int GetVisualizaPedidosFaturados(const TParamtrocas* P)
    {
        return P ? P->GetVisualizaPedidosFaturados() : 0;
    }
};

// PARAMTROCAS on the connection given (not owned). Each call runs its own
// query in whatever transaction the caller holds on the connection.
class TParamtrocasDao : public TDaoParametros<TParamtrocas> {
public:
    explicit TParamtrocasDao(TSQLConnection* Conexao);

    // The first row as a new model of the caller's, or nullptr when the table
    // is empty. VISUALIZAPEDIDOSFATURADOS, GERACREDITOFINALTROCA,
    // ALTERADATADATROCA and the three ABATERFINANCEIRO... columns are read
    // only where the database has them; elsewhere the model keeps its
    // starting value. Database failures raise unchanged.
    std::unique_ptr<TParamtrocas> Busca();
    // Writes every setting but MascaraQuant, MascaraValor and
    // InformarVendedor into every row; true also when the table is empty and
    // nothing was written. Raises "Ocorreu um erro ao tentar atualizar os
    // dados da TParamtrocasDao.\rMotivo: " and the cause.
    bool Grava(const TParamtrocas& Paramtrocas);

    // The exchange settings screen's write: every setting, MascaraQuant,
    // MascaraValor and InformarVendedor included, into the row, or a new row
    // when the table has none. In the caller's transaction; a failure raises
    // "Ocorreu um erro ao tentar atualizar (inserir) os dados da
    // TParamtrocasDao.\rMotivo: " and the cause.
    void GravaConfiguracao(const TParamtrocas& Paramtrocas);
    // The operation types a return invoice of an exchange may take, as (code,
    // description) by description: entry through an own document
    // (TPOPERACAO "A"), active, no cost written, out of commissions, a sales
    // return (DEVVENDA "S") or not, and moving stock (ATUALEST "S") or not.
    QList<QPair<QString, QString>> OperacoesDeTroca(bool DevolucaoVenda, bool AtualizaEstoque);
};
