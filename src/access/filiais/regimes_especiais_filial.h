#pragma once

#include "access/filiais/campos_filial.h"

#include <QDate>
#include <QList>
#include <QString>

// A branch's special tax regimes as the branch register lists them until the
// save, which replaces the stored ones by the list: the rows loaded, added,
// altered and removed, and the rules of a regime typed in the editor (its
// required fields; a credit-reversal regime may not start or end within
// another one's period).
class TRegimesEspeciaisFilial {
public:
    // The regime typed in the editor: Tipo is the index chosen (-1 none).
    struct TEditor {
        QString Numero;
        QString Descricao;
        int Tipo = -1;
        QDate DataIni;
        QDate DataFim;
        QString EmbasamentoFiscal;
    };

    const QList<TRegimeEspecialFilial>& Regimes() const { return lista_; }

    // Loads the branch's stored regimes (nothing for an empty code).
    void PCarregaRegimesEspeciais(const QString& CodEmpresa, const QList<TRegimeEspecialFilial>& Regimes);
    // Empties the list (a new branch).
    void PLimpaLista();
    // No row is being altered any more.
    void PLimpaRegimeEspecial();
    // The row shown in the editor for an alteration.
    void MarcaEmAlteracao(int Linha);

    // The check of an editor field ("edtNumRegimeEspecial",
    // "edtDescricaoRegEspecial" or "cmbTipoRegime"): the warning, empty
    // when it passes.
    static QString FValidaCampo(const QString& Controle, const TEditor& Editor);
    // The editor's regime into the list: the row of that ID when
    // IndiceEmAlteracao is not 0, else a new row. Fails with an information
    // when the regime overlaps another credit reversal or the row is gone.
    TChecagemFilial PConfirmaRegimeEspecial(const TEditor& Editor, int IndiceEmAlteracao);
    // The question before a row is removed, and the removal.
    QString PerguntaExclusao(int Linha) const;
    void Exclui(int Linha);

    static QString TextoTipo(int CodTipo);

private:
    QList<TRegimeEspecialFilial> lista_;
    QString codEmpresa_;
    int proximoIndiceNovo_ = 0;
};
