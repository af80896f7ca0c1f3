#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/visao_historico_fornecedor.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QTabWidget;
class QTableView;
class THistoricoFornecedor;
class THistoricoModeloGrade;

// The page "Histórico" of the supplier register: the summary panels of
// purchase orders and entry invoices, the lists of orders, invoices, open
// payables and movements with the items of the chosen document, and the
// credits per branch with their footer. The register embeds it as the page
// Historico of PanFornec and links it to its THistoricoFornecedor; every
// event of the page is a call into that engine, and a failure reaches the
// user in the standard error box.
class TAbaHistoricoFornecedor : public QWidget, public TVisaoPorControles<IVisaoHistoricoFornecedor> {
    Q_OBJECT

public:
    explicit TAbaHistoricoFornecedor(QWidget* Pai = nullptr);
    ~TAbaHistoricoFornecedor() override;

    void Ligar(THistoricoFornecedor* Motor) { motor_ = Motor; }

    void DefinirGrade(const QString& Grade, const QStringList& Titulos, const QList<QStringList>& Linhas) override;
    int LinhaAtual(const QString& Grade) const override;
    void DefinirLinhaAtual(const QString& Grade, int Linha) override;
    void DestacarLinhas(const QString& Grade, const QList<int>& Linhas) override;
    void MostrarFolha(const QString& Paginas, const QString& Folha) override;
    QString FolhaAtual(const QString& Paginas) const override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    double Valor(const QString& Controle) const override;
    void DefinirValor(const QString& Controle, double Valor) override;

    // The cell of a grid as shown (row and column from 0), for the screen's
    // tests and the page's own reading.
    QString TextoCelula(const QString& Grade, int Linha, int Coluna) const;
    int Linhas(const QString& Grade) const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QWidget* montaResumo(const QString& Nome, const QString& Titulo, const QString& Sufixo,
                         const QString& SufixoTotal, const QString& SufixoMedia, const QStringList& Rotulos);
    QTableView* montaGrade(const QString& Nome, QWidget* Pai);
    QWidget* folha(QTabWidget* Paginas, const QString& Nome, const QString& Legenda);
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    THistoricoFornecedor* motor_ = nullptr;
    QHash<QString, THistoricoModeloGrade*> modelos_;
    QHash<QString, QTableView*> grades_;
    bool carregando_ = false;
};
