#pragma once

#include "core/interface/visao_controles.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <memory>

class TDadosadicecom;
class TSQLConnection;

// One node of the category tree: the category, the index of its parent
// node (-1: a top node) and whether it is ticked.
struct TNoCategoriaEcom {
    QString Codigo;
    QString Descricao;
    int Pai = -1;
    bool Marcado = false;
};

// One picture of the gallery: where it was loaded from and the picture.
struct TImagemEcom {
    QString Caminho;
    QImage Imagem;
};

// What the product register hands the window before showing it.
struct TAberturaDadosAdicEcom {
    QString CodProd;
    QString Descricao;
    // The register's price for the store (the sale price its parameters
    // choose).
    double Preco = 0;
    QString Status;
    // The grade kind ticked: 1 "Comum", 3 "Composta", anything else none.
    int TipoGrade = 0;
    // For the integration without an images folder, when the product has
    // no record yet: the product's second and third descriptions and its
    // picture file (empty: none).
    QString Descricao2;
    QString Descricao3;
    QString ArquivoFoto;
};

// The window "Dados Adicionais E-Commerce" as its engine sees it: the
// controls of controlesDadosAdicionaisEcom::Nomes, the category tree, the
// gallery, the two HTML editors, the file dialog and the closing.
class IVisaoDadosAdicionaisEcom : public IVisaoControles {
public:
    // The page control Paginas shows its page Pagina.
    virtual void MostrarPagina(const QString& Paginas, const QString& Pagina) = 0;
    // The tree rebuilt from the nodes (each parent listed before its
    // children), and one node's tick.
    virtual void MostrarCategorias(const QList<TNoCategoriaEcom>& Nos) = 0;
    virtual void MarcarCategoria(int No, bool Marcado) = 0;
    // The node's parent unfolded; the first node scrolled into view.
    virtual void ExpandirPai(int No) = 0;
    virtual void MostrarPrimeiraCategoria() = 0;
    // The gallery: one cell per picture, in order (one empty cell when
    // there is none), and the current cell (-1: none).
    virtual void MostrarGaleria(const QList<TImagemEcom>& Imagens) = 0;
    virtual int ColunaGaleria() const = 0;
    // The two lookups of grid attributes list these (code, description).
    virtual void MostrarAtributos(const QList<QPair<QString, QString>>& Atributos) = 0;
    // The HTML of an editor (htmlDescricaoCompleta, htmlBreveDescricao).
    virtual QString ConteudoHTML(const QString& Editor) const = 0;
    virtual void SetConteudoHTML(const QString& Editor, const QString& Texto) = 0;
    // The open-picture dialog with that filter; empty when cancelled.
    virtual QString EscolherArquivo(const QString& Filtro) = 0;
    // The window closed with OK (true) or cancelled.
    virtual void Fechar(bool Confirmado) = 0;
};

// The additional store data of a product on the window: shows the record
// the product register lends (none: an empty window), checks what the user
// typed and, on OK, fills the record in place (a new one when there was
// none). It writes nothing to the database: the product's confirmation
// stores the record. The layout follows the branch's integration kind
// (PARAECOM.TIPOINTEGRACAO): kind 2 has a promotion and no images folder,
// every other kind copies its pictures into the folder of the parameters.
// Reads run on Conexao (not owned).
class TDadosAdicionaisEcomTela {
public:
    TDadosAdicionaisEcomTela(IVisaoDadosAdicionaisEcom& Visao, TSQLConnection* Conexao);
    ~TDadosAdicionaisEcomTela();

    // The largest picture accepted, in bytes.
    static constexpr qint64 kTamanhoMaximoImagem = 500000;

    // --- opening --------------------------------------------------------------
    // The grid attributes listed and the branch's integration kind read.
    void FormCreate();
    // The caller's values on the window (see TAberturaDadosAdicEcom) and the
    // record lent (nullptr: the product has none), before showing.
    void Preparar(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados);
    // The layout of the integration kind and of the branch's store fields.
    void PConfiguraIntegracao();
    // After showing: the tree loaded, the record shown, the first page.
    void FormActivate();

    // --- categories -------------------------------------------------------
    // The categories under CodPai, each below node NoPai and followed at
    // once by its own; a category already in the tree is not loaded again.
    void PCarregaCategorias(const QString& CodPai, int NoPai);
    // A node's tick toggled: ticking ticks its ancestors, unticking unticks
    // its descendants.
    void PAlternaMarca(int No);
    const QList<TNoCategoriaEcom>& Categorias() const { return nos_; }

    // --- the record -------------------------------------------------------
    void PMostraDados();
    void PAtualizaDadosAdic();

    // --- pictures ---------------------------------------------------------
    // The images folder with a trailing slash: none for kind 2; else
    // PARAECOM.DIRETORIOIMAGENS of the branch, which must exist.
    QString FDiretorioImagens();
    // "&Adicionar": the picture of edtUrlFoto (a file or an http address).
    void btnAdicionarClick();
    // A picture file of the product register's own.
    void PAdicionaImagemArquivo(const QString& Caminho);
    // The name itself when the images folder has no file of it, else the
    // first free "name-N.ext".
    QString FNomeArquivoLivre(const QString& Nome);
    // The picture of that path loaded and put at the gallery's end; false
    // when it was refused (and told).
    bool PAdicionaImagem(const QString& Caminho);
    // "&Remover" and Delete: the picture of the current cell.
    void PRemoveImagem();
    // "...": the chosen file into edtUrlFoto.
    void btnProcurarClick();
    const QList<TImagemEcom>& Imagens() const { return imagens_; }

    // --- fields left with Enter -------------------------------------------
    // Level 1 or 2: the typed code found in the lookup; false when refused.
    bool edtCodAtributoExit(int Nivel);
    // The lookup's choice copied to its code box.
    void lkpAtributoChange(int Nivel);
    bool edtCodBarrasExit();
    bool FValidaDataInicio();
    bool FValidaDataFim();

    // --- closing ----------------------------------------------------------
    // "Ok": the checks, then the record filled and the window closed.
    void btnBtOkClick();
    void btnCancelarClick();
    // The window asks to close: true when it may (confirmed, or the user
    // gives the editing up).
    bool PodeFechar();

    bool Confirmado() const { return confirmado_; }
    int TipoIntegracao() const { return tipoIntegracao_; }
    // The record filled on OK when none was lent (the caller takes it).
    std::unique_ptr<TDadosadicecom> ExtrairNovo();

private:
    bool tipo2() const { return tipoIntegracao_ == 2; }
    bool recusa(const QString& Mensagem, const QString& Foco, const QString& Pagina = {});
    void marcar(int No, bool Sim);
    bool adicionaImagem(const QString& Texto);
    QString nomeDe(const QString& Texto) const;
    bool validaPromocao();
    void mostrarData(const QString& Controle, const QDateTime& Data);

    IVisaoDadosAdicionaisEcom& v_;
    TSQLConnection* conexao_;
    TDadosadicecom* dados_ = nullptr;
    std::unique_ptr<TDadosadicecom> novo_;
    int tipoIntegracao_ = 0;
    QList<TNoCategoriaEcom> nos_;
    QSet<QString> carregadas_;
    QList<TImagemEcom> imagens_;
    QList<QPair<QString, QString>> atributos_;
    QString diretorioImagens_;
    bool confirmado_ = false;
};
