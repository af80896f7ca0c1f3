#pragma once

#include <QList>
#include <QString>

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

private:
    TCustomConnection* conexao_;
};
