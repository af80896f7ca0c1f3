#pragma once

#include "registers/partners/pesquisa_fornecedores.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TGradePesquisa;

// The supplier register's search panel, which the register embeds in place
// of its data fields: the 26-pixel strip (label "Nome Fornec", search type,
// "Contendo", the search text, the find button at the grid's right edge)
// over the grid of the result, with its popup "Configurar Pesquisa". The
// panel only shows what its search (TPesquisaFornecedores) decides; Ligar
// hands it the search its controls call.
class TPainelPesquisaFornecedores : public QWidget, public IVisaoPesquisaFornecedores {
    Q_OBJECT
public:
    explicit TPainelPesquisaFornecedores(QWidget* Pai = nullptr);
    ~TPainelPesquisaFornecedores() override;

    void Ligar(TPesquisaFornecedores* Pesquisa);

    // IVisaoPesquisaFornecedores
    void MostrarPesquisa(bool Sim) override;
    bool PesquisaVisivel() const override;
    int TipoPesquisa() const override;
    void DefinirTipoPesquisa(int Indice) override;
    bool Contendo() const override;
    QString TextoPesquisa() const override;
    void DefinirTextoPesquisa(const QString& Texto) override;
    void FocarPesquisa() override;
    void FocarGrade() override;
    void MostrarResultado(const QList<TColunaPesquisa>& Colunas, TClientDataSet* Dados, int Decimais) override;

    QLabel* LbNomeFornec;
    QComboBox* cbTipoPesq;
    QCheckBox* chkContendo;
    QLineEdit* EdtPesquisa;
    QPushButton* BtLocalizar;
    TGradePesquisa* GridFornecedor;
    QMenu* PopPesquisa;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TPesquisaFornecedores* pesquisa_ = nullptr;
};
