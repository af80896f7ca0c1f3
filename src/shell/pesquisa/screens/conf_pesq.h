#pragma once

#include "core/interface/pesquisa/conf_pesquisa.h"
#include "core/screens/frm_basico.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class TNumEdit;
class TRadioGroup;

// Edits the search configuration of one search key (the key in
// TabelaPesquisa, set by the search that opens it): which columns the
// search shows and in which order, the decimals of value columns and, for
// the product search, whether only the logged branch's products are
// listed. The key gets its row at the first opening. Modal; frees itself
// when closed.
class TFConfPesq : public TFrmBasico {
    Q_OBJECT
public:
    // Creates the dialog for TabelaPesquisa and shows it modally. Database
    // failures while opening reach the caller.
    static void Exibe();

    explicit TFConfPesq(QWidget* Pai = nullptr);
    ~TFConfPesq() override;

    // The chosen columns from the stored list.
    void PMontaListaSelecionados();
    // Every offered column not chosen, in query order or sorted by name as
    // "Campos em ordem" says.
    void PMontaListaTabela();
    // Moves entry Index of the offered list to the end of the chosen list.
    void PIncluiCampo(int Index);
    // Moves entry Index of the chosen list back to its place among the
    // offered ones.
    void PVoltaCampo(int Index);
    void PIncluiTodos();
    void PVoltaTodos();
    // The current chosen column one place up or down.
    void Subir();
    void Descer();
    // Stores the chosen columns, the decimals and the branch option; the
    // dialog stays open.
    void Ok();

    // The chosen columns, in order.
    QStringList Selecionados() const;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaEnter(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void criarTela();
    void focoMudou(QWidget* Antigo, QWidget* Novo);
    void trocar(int De, int Para);

    QString tabela_;
    TConfPesquisa linha_;
    QStringList oferecidos_;
    QListWidget* lbCamposTabela_;
    QListWidget* lbCamposSelecionados_;
    QPushButton* btIncluirTodos_;
    QPushButton* btIncluir_;
    QPushButton* btVoltar_;
    QPushButton* btVoltarTodos_;
    QPushButton* btSubir_;
    QPushButton* btDescer_;
    TRadioGroup* rgOrdem_;
    TNumEdit* edtDecimais_;
    QCheckBox* cbSomenteFilialAtiva_;
    QLabel* lblTabela_;
    QLabel* lblAtencao_;
    QLabel* lblStatus_;
    QPushButton* btOk_;
    QPushButton* btSair_;
    QTimer* rolagem_;
};
