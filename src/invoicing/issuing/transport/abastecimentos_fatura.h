#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TSQLConnection;

// One fuel-pump dispensing (MVABAST), known by its date, time and nozzle.
struct TMvAbastecimento {
    QDate Data;
    QString Hora;
    QString CodBico;
};
using TColMvAbastecimento = QList<TMvAbastecimento>;

// "Seleciona Abastecimentos" without its window: the open dispensings of
// the invoice's fuels and the tie of the checked ones to the invoice, on
// the billing's attachment (the update joins its transaction). Made
// without a number (before the billing holds a row), the checked ones are
// kept until Vincula ties them to the invoice the run numbered.
class TSelecaoAbastecimentos {
public:
    TSelecaoAbastecimentos(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie);

    // The open dispensings ("N"), of the products and grades given when
    // both lists hold codes, else every open one; in the order read.
    void Carrega(const QStringList& Produtos, const QStringList& Grades);
    const TColMvAbastecimento& Abastecimentos() const { return abastecimentos_; }
    // One line per dispensing: date, time, nozzle and litres joined by " - ".
    const QStringList& Linhas() const { return linhas_; }

    // The dispensings of the checked lines, in line order.
    TColMvAbastecimento FAbastecimentosSelecionados(const QList<int>& Marcadas) const;
    // Ties them to the invoice (EMITIDO "F"); only a dispensing still open
    // is tied. A failing update is shown as "Erro ao atualizar a tabela
    // MVAbast." and stops there: earlier ones stay written. Without a
    // number they are kept for Vincula.
    void PGravaAbastecimentos(const TColMvAbastecimento& Escolhidos);
    const TColMvAbastecimento& Escolhidos() const { return escolhidos_; }
    // Ties the kept ones to the invoice NumNF/Serie.
    void Vincula(const QString& NumNF, const QString& Serie);

private:
    TSQLConnection* conexao_;
    QString numNF_;
    QString serie_;
    TColMvAbastecimento abastecimentos_;
    TColMvAbastecimento escolhidos_;
    QStringList linhas_;
};
