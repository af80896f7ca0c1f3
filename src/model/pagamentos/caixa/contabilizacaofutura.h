#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One accounting entry left to be posted later (CONTABILIZACAOFUTURA): the
// debit and credit accounts, amount and history of a billed document, keyed
// by its origin and key. Its position is numbered by the table itself when
// the row is written, so the model only carries the 0 it starts with.
class TContabilizacaofutura {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    // Written as every other column, but nobody outside sets it.
    Q_PROPERTY(int Posicao READ GetPosicao WRITE SetPosicao)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Origemlancamento, {})
    MOVANTA_COLUNA(QString, Chave, {})
    MOVANTA_COLUNA(int, Contaredudeb, 0)
    MOVANTA_COLUNA(int, Contareducred, 0)
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(QDateTime, Datalancamento, {})
    MOVANTA_COLUNA(double, Valorlancamento, 0)
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Situacao, {})

public:
    int GetPosicao() const { return m_Posicao; }

private:
    void SetPosicao(const int& Valor) { m_Posicao = Valor; }
    int m_Posicao = 0;
};
