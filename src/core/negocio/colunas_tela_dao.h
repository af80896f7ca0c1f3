#pragma once

#include <QList>
#include <QString>

#include "core/negocio/colunas_relatorio.h"

class TCustomConnection;

// One column a screen's consult or report can show, from the column
// catalogue (VARCOREL): its key (default position, table, field, screen),
// its title, its current position and whether the user chose it.
struct TColunaTela {
    int OrdPad = 0;
    QString Tabela;
    QString Campo;
    QString NomeForm;
    QString Descricao;
    int Ordem = 0;
    bool Selecionado = false;
};

// The column catalogue of one screen, as the configuration of consults and
// reports reads and writes it, on the connection given (not owned).
class TColunasTelaDao {
public:
    explicit TColunasTelaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The screen's columns in their current order (then the default one).
    QList<TColunaTela> Lista(const QString& NomeForm);
    // Writes ORDEM and SELECIONADO ('S' chosen, 'N' not) of every column
    // given, by its key, in one transaction: the chosen ones numbered 1, 2,
    // ... in the order given, the others at 999 (not used).
    void GravaEscolha(const QList<TColunaTela>& Escolhidas, const QList<TColunaTela>& Disponiveis);
    // Every column of every screen back at its default position.
    void RestauraOrdemPadrao();
    // The screen's columns (table, field, default position) by default
    // position, table and field, at most Maximo.
    QList<RegVarCorel> OrdemPadrao(const QString& NomeForm, qsizetype Maximo);
    // The screen's columns unchosen, at position 999.
    void DesmarcaCampos(const QString& NomeForm);
    // Each column given takes its position back, on the first row of the
    // column of the screen (by the primary key).
    void VoltaOrdens(const QList<RegVarCorel>& Colunas, const QString& NomeForm);
    // The screen's chosen columns (Selecionados) or its default ones, in
    // their order.
    QList<TColunaVarCorel> Colunas(const QString& NomeForm, bool Selecionados);

private:
    TCustomConnection* conexao_;
};
