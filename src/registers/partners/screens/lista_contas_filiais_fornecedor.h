#pragma once

#include "registers/partners/contas_filiais_fornecedor.h"

#include <QGroupBox>

#include <functional>

class QListWidget;
class QPushButton;
class QTableWidget;

// The group "Lista de Contas p/ Filiais" that the supplier register shows
// at the bottom of its "Dados" tab: the grid of the branches' accounts (a
// header row, the branch column fixed, rows of 18 pixels), the accounts'
// list box over the grid and the buttons "Limpar Lista" and "Fechar Lista
// de Contas". What its keys and clicks do is its engine's
// (TContasFiliaisFornecedor), handed over by Ligar.
class TListaContasFiliaisFornecedor : public QGroupBox, public IVisaoContasFiliaisFornecedor {
    Q_OBJECT
public:
    explicit TListaContasFiliaisFornecedor(QWidget* Pai = nullptr);
    ~TListaContasFiliaisFornecedor() override;

    void Ligar(TContasFiliaisFornecedor* Contas);

    // IVisaoContasFiliaisFornecedor
    void MostrarLista(bool Sim) override;
    bool ListaVisivel() const override;
    void DefinirLinhas(const QList<TLinhaContaFilialFornecedor>& Linhas) override;
    void DefinirCelulaAtual(int Linha, int Coluna) override;
    int LinhaAtual() const override;
    void HabilitarLimpar(bool Sim) override;
    void DefinirContas(const QList<TContaListaFornecedor>& Contas) override;
    void MostrarListaContas(bool Sim) override;
    int ContaAtual() const override;
    void FocarGrade() override;
    void FocarFechar() override;

    QTableWidget* GridContas;
    QListWidget* ListaContas;
    QPushButton* btLimparContas;
    QPushButton* btFecharContas;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    class Editor;
    void protegido(const std::function<void()>& Acao);
    void ajustarColunas();

    TContasFiliaisFornecedor* contas_ = nullptr;
};
