#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/modos_ficha_cadastral.h"
#include "registers/customers/screens/ficha_cadastral_topicos.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QTableWidget;

// "Ficha Cadastral": the registration sheet of a customer, typed as a
// wizard over four pages, found by code or by name, altered, deleted and
// printed. A child window of the main window, one per program; every slot
// is a short call into the modes, the storage or the checks.
class TFFichaCadastral : public TFrmChildBasico, public TVisaoPorControles<IVisaoFichaCadastral> {
    Q_OBJECT
public:
    // The screen with its own storage and checks on the main connection.
    explicit TFFichaCadastral(QWidget* Pai = nullptr);
    // The screen with the topics given (tests); Servicos null: the
    // program's own (print dialog, printout, customer movements).
    TFFichaCadastral(TTopicosFichaCadastral Topicos, IServicosFichaCadastral* Servicos, QWidget* Pai = nullptr);
    ~TFFichaCadastral() override;

    // The window open now (none: null).
    static QPointer<TFFichaCadastral>& Instancia();
    // The form's name the access levels are kept under.
    static QString NomeForm();

    TModosFichaCadastral& Modos() { return *modos_; }
    TEstadoFichaCadastral& Estado() { return estado_; }
    IChecagensFichaCadastral& Checagens() { return *topicos_.Checagens; }

    // --- IVisaoFichaCadastral
    void Mostrar(const QString& Controle, bool Sim) override;
    void MostrarPagina(int Principal, int Interna = -1) override;
    int PaginaAtual() const override;
    int PaginaInterna(const QString& PageControl) const override;
    void DefinirMascara(const QString& Controle, const QString& Mascara) override;
    QString Mascara(const QString& Controle) const override;
    void SomenteLeitura(const QString& Controle, bool Sim) override;
    bool EhSomenteLeitura(const QString& Controle) const override;
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Valor) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    void DefinirCidades(const QString& Controle, const QList<QPair<QString, QString>>& Cidades) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    QString Status(int Painel) const override;
    void DefinirStatus(int Painel, const QString& Texto) override;
    void DestacarStatus(bool Amarelo) override;
    void DefinirGrade(const QList<QStringList>& Linhas) override;
    int LinhaGrade() const override;
    void DefinirLinhaGrade(int Linha) override;
    void FocarProximo(bool Voltar) override;
    void AbrirLista(const QString& Controle) override;
    bool TeclaPressionada(int Tecla) const override;
    void Beep() override;
    void Fechar() override;
    void CursorEspera(bool Sim) override;
    QString NivelAcesso() const override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void iniciar(TTopicosFichaCadastral Topicos, IServicosFichaCadastral* Servicos);
    void montarTela();
    // The four pages' groups and fields (ficha_cadastral_paginas.cpp).
    void montarPaginas(QTabWidget* Principal);
    void ligar();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);

    TControlesNomeados controles_;
    TEstadoFichaCadastral estado_;
    TTopicosFichaCadastral topicos_;
    std::unique_ptr<IServicosFichaCadastral> servicosProprios_;
    IServicosFichaCadastral* servicos_ = nullptr;
    std::unique_ptr<TModosFichaCadastral> modos_;
    QHash<QString, QString> mascaras_;
    QSet<int> teclasPressionadas_;
    QLabel* status_[2] = {nullptr, nullptr};
    QTabWidget* principal_ = nullptr;
    QTabWidget* pcCliente_ = nullptr;
    QTabWidget* pcDevedor_ = nullptr;
    QTableWidget* grade_ = nullptr;
    bool fechando_ = false;
};
