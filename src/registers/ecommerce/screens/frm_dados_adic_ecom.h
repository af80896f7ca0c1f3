#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/ecommerce/dados_adicionais_ecom_tela.h"

#include <memory>

class QStatusBar;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TFHtmlEditor;

// "Dados Adicionais E-Commerce": the store data of the product open in the
// product register, over the record the register lends. Each slot is a
// short call into the engine; the window writes nothing itself.
class TfrmDadosAdicEcom : public TFrmBasico, public TVisaoPorControles<IVisaoDadosAdicionaisEcom> {
    Q_OBJECT
public:
    explicit TfrmDadosAdicEcom(QWidget* Pai = nullptr);
    ~TfrmDadosAdicEcom() override;

    // The product register's opening: a window over Dados (nullptr: the
    // product has none), shown modally and freed when it closes. True when
    // confirmed; Dados is then filled in place, or Novo receives the new
    // record when none was lent.
    static bool Abrir(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                      std::unique_ptr<TDadosadicecom>* Novo = nullptr);

    TDadosAdicionaisEcomTela& Motor() { return *motor_; }
    QTreeWidget* Arvore() const { return arvore_; }
    QTableWidget* Galeria() const { return galeria_; }

    // --- IVisaoDadosAdicionaisEcom
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override;
    void MostrarCategorias(const QList<TNoCategoriaEcom>& Nos) override;
    void MarcarCategoria(int No, bool Marcado) override;
    void ExpandirPai(int No) override;
    void MostrarPrimeiraCategoria() override;
    void MostrarGaleria(const QList<TImagemEcom>& Imagens) override;
    int ColunaGaleria() const override;
    void MostrarAtributos(const QList<QPair<QString, QString>>& Atributos) override;
    QString ConteudoHTML(const QString& Editor) const override;
    void SetConteudoHTML(const QString& Editor, const QString& Texto) override;
    QString EscolherArquivo(const QString& Filtro) override;
    void Fechar(bool Confirmado) override;

    void done(int Resultado) override;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    TFHtmlEditor* editor(const QString& Nome) const;

    TControlesNomeados controles_;
    std::unique_ptr<TDadosAdicionaisEcomTela> motor_;
    QTreeWidget* arvore_ = nullptr;
    QTableWidget* galeria_ = nullptr;
    QStatusBar* status_ = nullptr;
    QList<QTreeWidgetItem*> itens_;
    bool ativado_ = false;
};
