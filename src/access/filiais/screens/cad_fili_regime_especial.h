#pragma once

#include "access/filiais/regimes_especiais_filial.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The branch register's "Regime Especial" tab: the grid of the branch's
// special tax regimes and an editor to add, alter and remove them. The list
// and the checks of a regime are TRegimesEspeciaisFilial's; the list reaches
// the database only with the branch's save, which replaces the stored
// regimes by it.
class TRegimeEspecialFilialTab : public QWidget {
    Q_OBJECT
public:
    explicit TRegimeEspecialFilialTab(QWidget* Pai = nullptr);

    QGroupBox* gbRegimeEspecial;
    QLineEdit* edtNumRegimeEspecial;
    QLineEdit* edtDescricaoRegEspecial;
    QLineEdit* mskdataIni;
    QLineEdit* mskDataFim;
    QComboBox* cmbTipoRegime;
    QLineEdit* edtEmbasamentoFiscal;
    QPushButton* btnInfoBaseFiscal;
    QPushButton* btnAlteracao;
    QPushButton* btnExclusao;
    QPushButton* btnConfirma;
    QPushButton* btnCancelar;
    QTableWidget* dbgridRegimeEspecial;

    // The ID of the regime being altered; 0 while the editor holds a new one.
    int IndiceRegimeEmAlteracao = 0;

    // The list, in the grid's order.
    const QList<TRegimeEspecialFilial>& Regimes() const { return regimes_.Regimes(); }

    // Loads the branch's stored regimes (nothing for an empty code).
    void PCarregaRegimesEspeciais(const QString& CodEmpresa, const QList<TRegimeEspecialFilial>& Regimes);
    // Empties the list (a new branch).
    void PLimpaLista();
    void PLimpaRegimeEspecial();
    void PExibeRegimeEspecial();
    bool PConfirmaRegimeEspecial();
    // The tab's editing on or off with the register's fields.
    void PHabilita(bool Habilita);

    void btnAlteracaoClick();
    void btnConfirmaClick();
    void btnExclusaoClick();
    void btnCancelarClick();
    void btnInfoBaseFiscalClick();

    static QString TextoTipo(int CodTipo);

    // The check of an editor field left with Enter; false when the field is
    // not one of the tab's.
    bool TrataSaida(QWidget* Campo, bool& Passou);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool validaCampo(QWidget* Campo);
    TRegimesEspeciaisFilial::TEditor editor() const;
    void preencheGrade();
    int linhaAtual() const;
    void defineEditorHabilitado(bool Habilitado);

    TRegimesEspeciaisFilial regimes_;
};
