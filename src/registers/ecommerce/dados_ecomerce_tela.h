#pragma once

#include "core/interface/visao_controles.h"
#include "registers/ecommerce/gravacao_dados_ecomerce.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TEcom_produto_filhoDao;
class TSQLConnection;

// The window "Dados E-Comerce" as its engine sees it: the controls of
// controlesDadosEComerce::Nomes, its two grids, radio groups and lookup
// lists, and its closing.
class IVisaoDadosEComerce : public IVisaoControles {
public:
    // The data rows of a grid (its titles stand apart), each its cells in
    // column order; setting them replaces every row.
    virtual QList<QStringList> Grade(const QString& Nome) const = 0;
    virtual void DefinirGrade(const QString& Nome, const QList<QStringList>& Linhas) = 0;
    // The grid's current cell moves to that data row (same column).
    virtual void SelecionarLinha(const QString& Nome, int Linha) = 0;
    // The chosen item of a radio group (-1: none).
    virtual int Indice(const QString& Nome) const = 0;
    virtual void DefinirIndice(const QString& Nome, int Indice) = 0;
    // A lookup list's rows (code, description); its Texto is the chosen
    // row's code, and setting it to a code chooses that row.
    virtual void DefinirLista(const QString& Nome, const QList<QPair<QString, QString>>& Linhas) = 0;
    // The window closed with OK (true) or cancelled.
    virtual void Fechar(bool Confirmado) = 0;
};

// The store integration's data of one product on the window: the parent
// row (the store's description, lists, prices, weight, term and how the
// grids map to the store's colours and sizes) and the product's grids and
// subgrids with their store descriptions, order and active marks; on OK it
// checks them and saves the parent row, the derived store products and SKUs
// and the subgrids' store names in one transaction. Nothing is written
// before OK. Reads and the save run on Conexao (not owned).
class TDadosEComerceTela {
public:
    // The columns of the grid list (StringGrid1) and of the subgrid list
    // (StringGrid2).
    enum ColunaGrade { ColCodigo = 0, ColDescricao = 1, ColTipo = 2, ColAtiva = 3 };
    enum ColunaSubgrade { ColSubCodigo = 0, ColSubDescricao = 1, ColSubTipoDivisao = 2 };
    static QStringList TitulosGrades();
    static QStringList TitulosSubgrades();

    static inline const char16_t* const Titulo = u"Dados E-Comerce";

    TDadosEComerceTela(IVisaoDadosEComerce& Visao, TSQLConnection* Conexao);

    // --- opening --------------------------------------------------------------
    // The product's code and grid kind kept; the grids page is shown only
    // when the product has grid rows and its grid is not special.
    void Preparar(const QString& CodProd);
    // The window filled for the product: the division fields, prices, the
    // store's lists, the parent row when there is one (else the defaults of
    // a new one, every grid active) and the two lists. A failure filling the
    // subgrid list raises "Erro ao montar grade de visão detalhada." with
    // the cause.
    void MostraDadosProduto();
    // The window shown: its use recorded.
    void FormShow();

    // --- editing ----------------------------------------------------------
    // The grid list's cell chosen: its row is remembered.
    void StringGrid1SelectCell(int Col, int Row);
    // Whether the grid's column may be typed in: the description only, and
    // in the grid list not for a composite product.
    bool CelulaEditavel(const QString& Grade, int Col) const;
    // A double click on the "Ativa" column toggles the row's mark.
    void StringGrid1DblClick(int Col, int Row);
    // The remembered row one place up (Acima) or down; the row shown is
    // the order saved.
    void OrdenadorClick(bool Acima);
    // Whether a typed character reaches the field: "1" and "2" in the
    // division fields, digits in the term and weight, digits and the
    // decimal comma in the prices; Backspace everywhere. Other controls
    // take any character.
    static bool CaractereAceito(const QString& Controle, QChar Caractere);

    // --- OK ---------------------------------------------------------------
    // The checks in their order: raises the failure's message (the failing
    // field focused), or, for a blank grid or subgrid description, shows an
    // error, focuses the grid and answers false.
    bool ValidaDadosEComerce();
    // What the window saves, read from its controls.
    TDadosGravacaoEComerce DadosGravacao() const;
    // The save in one transaction; a failure is rolled back and told
    // ("Problemas ao gravar dados do produto.") and answers false.
    bool GravaDadosEComerce();
    // "&Ok": the checks and the save; then "Dados do produto gravados." and
    // the window closes.
    void BtOkClick();
    void BtSairClick();

    const QString& CodProd() const { return codProd_; }
    int TipoGrade() const { return tipoGrade_; }
    int LinhaSelecionada() const { return linhaSelecionada_; }
    bool PaginaGradesVisivel() const { return paginaGrades_; }
    bool Confirmado() const { return confirmado_; }

private:
    void preencheGrades(bool TodasAtivas);
    void preencheSubgrades();
    // The "Ativa" mark of the grid's stored row: for a composite grid the
    // store product is the product code and the colour's half of the grid
    // code (the first half unless the colour is division 2).
    QString marcaAtiva(TEcom_produto_filhoDao& Filhos, const QString& CodGrade, bool Composta, bool CorNaPrimeira,
                       bool ComumComoTamanho) const;
    void recusa(const QString& Controle, const QString& Mensagem);

    IVisaoDadosEComerce& v_;
    TSQLConnection* conexao_;
    QString codProd_;
    int tipoGrade_ = 0;
    bool paginaGrades_ = true;
    int linhaSelecionada_ = -1;
    bool confirmado_ = false;
};
