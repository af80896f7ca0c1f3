#pragma once

#include "core/screens/frm_basico.h"

#include <QPointer>
#include <QString>
#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;
class TPaginadorPesquisa;
class TRadioGroup;

// The supplier search that screens open on an empty supplier code: by name,
// trade name or CPF/CNPJ, beginning with or containing the text; the choice
// is handed back through ResultadoPesqFornece() at every close. Modal; frees
// itself when closed. Its columns are those configured for
// "COMBOFORNECE".
class TFPesqFornece : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqFornece(QWidget* Pai = nullptr);
    ~TFPesqFornece() override;

    // The dialog held while open (empty otherwise).
    static QPointer<TFPesqFornece>& Instancia();
    // Creates the dialog when none is open and shows it modally; without
    // PermiteMaximizar the window has no maximise button.
    static void Pesquisar(QWidget* Pai = nullptr, bool PermiteMaximizar = true);

    void Pesquisa();
    void Limpar();
    // The grid's pop-up entry: the columns' configuration, for MESTRE,
    // ADMIN and the managers.
    void ConfigurarPesquisa();
    // Closes with the current row (when the result is open and the row has
    // a code).
    void Escolher();

    TClientDataSet* Resultado() const { return cds_; }
    bool ResultadoAberto() const;

    QLineEdit* edtPesquisa;
    QComboBox* cbCampo;
    TRadioGroup* rgTipoFiltro;
    TGradePesquisa* DbGridFornece;
    QMenu* PopupGrid;
    QPushButton* BtPesquisar;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void PMontaPesquisa();
    QString campoAtual(const QString& Campo) const;

    TClientDataSet* cds_;
    std::unique_ptr<TPaginadorPesquisa> paginador_;
    QString base_;
};
