#pragma once

#include "core/db/condicao_sql.h"
#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

class TCustomConnection;

// The kinds of party the search lists.
namespace tipoPesquisaPartes {
inline constexpr int Vendedores = 0;
inline constexpr int Clientes = 1;
inline constexpr int Profissionais = 2;
}  // namespace tipoPesquisaPartes

// The search's filter: the rows whose columns named hold the text, case
// ignored; an empty text keeps every row.
struct TFiltroPartes {
    QString Texto;
    QStringList Colunas;
    bool Aceita(const QVariantHash& Linha) const;
};

// The search window as its engine sees it.
class IVisaoPesquisaPartes : public IVisaoControles {
public:
    // The rows shown in GridConsulta under the column titles, the row
    // Atual (0-based, -1 none) made current.
    virtual void MostrarLinhas(const QStringList& Titulos, const QList<QStringList>& Linhas, int Atual) = 0;
    // The current row of GridConsulta (0-based, -1 none).
    virtual int LinhaAtual() const = 0;
    // Closes the window, with OK or with Cancel.
    virtual void Fechar(bool Ok) = 0;
};

// "Pesquisa de": the sellers, customers or professionals of one kind, read
// once when the window opens and filtered in memory as the user types.
class TMotorPesquisaPartes {
public:
    TMotorPesquisaPartes(IVisaoPesquisaPartes& Visao, TCustomConnection* Conexao, const QString& CodEmpresa,
                         int Tipo);

    // The statement of a kind with its conditions, and the filter of a text.
    static TCondicaoSQL FQryConsulta(int Tipo, const QString& CodEmpresa);
    static TFiltroPartes FFiltroConsulta(const QString& Texto, int Tipo);
    // "Pesquisa de" with the kind's plural.
    static QString Titulo(int Tipo);

    void FormShow();
    void FormClose();
    void EdConsultaChange();
    // Enter and Down in the search field; true when the key was used.
    bool EdConsultaKeyDown(int Tecla);
    // Enter in the grid takes the current row.
    bool GridConsultaKeyDown(int Tecla);
    void GridConsultaTitleClick(int Coluna);
    void btnOkClick();
    void btnCancelarClick();

    bool Aberta() const { return aberta_; }
    int Quantidade() const { return static_cast<int>(filtradas_.size()); }
    // The row taken by OK (empty code: none).
    QString Codigo() const { return codigo_; }
    QString Nome() const { return nome_; }
    double Comissao() const { return comissao_; }

private:
    void abrir();
    void filtrar();
    void mostrar(int Atual);
    void tomarLinha();

    IVisaoPesquisaPartes& v_;
    TCustomConnection* conexao_;
    QString codEmpresa_;
    int tipo_;
    bool aberta_ = false;
    QStringList colunas_;
    QList<QVariantHash> linhas_;
    QList<QVariantHash> filtradas_;
    QString codigo_;
    QString nome_;
    double comissao_ = 0;
};
