#pragma once

#include "registers/partners/topicos_cad_forne.h"

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class IVisaoCadForne;
class IVisaoContatosFornecedor;
class IVisaoLinhasFornecedor;
class TCustomConnection;
struct TEstadoCadForne;

// The supplier register's contacts grid, product lines and tax-regime
// lists. The grid's cells live here between showing a supplier and its
// save (the page mirrors them after each call); the lines are the page's
// ticks over the register of lines, each item keeping its line's code; the
// regime, detail and characteristic lists are combos of the "Dados" tab.
// Nothing is written before the register saves: Gravar rewrites the
// supplier's contacts and lines, delete-then-insert, on the connection
// given, inside the save's transaction (it never begins one).
class TContatosLinhasFornecedor : public IContatosLinhasFornecedor {
public:
    enum Coluna { ColNome = 0, ColTelefone = 1, ColEmail = 2, ColDepartamento = 3, ColFax = 4 };
    enum class Tecla { Enter, Delete, Outra };
    static constexpr int kTamanhoNome = 30;
    // CARACTERISTICA_TRIBUTARIA, REGIMETRIBUTARIO and DETALHE_REGIME of no
    // choice.
    static constexpr int kSemEscolha = 99;

    // NivelAcesso answers the user's access level on the screen.
    TContatosLinhasFornecedor(TCustomConnection* Conexao, const TEstadoCadForne& Estado, IVisaoCadForne& Cadastro,
                              IVisaoContatosFornecedor& Contatos, IVisaoLinhasFornecedor& Linhas,
                              std::function<QString()> NivelAcesso);

    // What the register's creation asks: the regime and detail lists, every
    // product line and the tax characteristics.
    void Preparar();

    // The register clears its fields: an empty grid, no line ticked, no
    // regime, detail or characteristic.
    void Limpar() override;
    // The contacts and the ticked lines of the supplier shown.
    void Mostrar(const QString& CodFornec) override;
    // The contacts, then the lines, inside the caller's transaction.
    void Gravar(const QString& CodFornec) override;
    void Habilitar(bool Sim) override;

    // ---- contacts
    void PCarregaContatos(const QString& CodFornec);
    void PGravaContatos(const QString& CodFornec);
    // False (after its warning) when two rows carry the same name.
    bool FValidaContatos();
    void tbsContatosShow();
    void GridContatosKeyDown(Tecla Tecla);
    // Whether the grid takes the character typed in the column.
    static bool GridContatosKeyPress(int Coluna, QChar Caractere);
    // Leaving the grid: the phone under the cursor formatted, the names
    // checked.
    bool GridContatosExit();
    // The longest text the cell editor takes in the column (0: no limit).
    static int LimiteEditor(int Coluna) { return Coluna == ColNome ? kTamanhoNome : 0; }

    const QStringList& Titulos() const { return titulos_; }
    int RowCount() const { return static_cast<int>(linhas_.size()) + 1; }
    // A data row's cell (rows 1 onward); row 0 gives the title.
    QString Celula(int Linha, int Coluna) const;
    void SetCelula(int Linha, int Coluna, const QString& Texto);
    int Linha() const { return linha_; }
    int ColunaAtual() const { return coluna_; }
    void SetCursor(int Linha, int Coluna);

    // ---- product lines
    void PCarregaLinhas();
    void PMarcaLinhasFornecedor(const QString& CodFornec);
    void PGravaLinhas(const QString& CodFornec);
    // The line code of each item of the list, in order.
    const QList<int>& CodigosLinhas() const { return codigosLinhas_; }

    // ---- tax settings
    void PCarregaCaracteristicasTributarias();
    void cmbRegimeChange();
    // The characteristics as listed (description, code).
    const QList<QPair<QString, int>>& Caracteristicas() const { return caracteristicas_; }
    // The three settings as FORNECE stores them (99: none chosen) and
    // back.
    int CaracteristicaEscolhida() const;
    int RegimeEscolhido() const;
    int DetalheEscolhido() const;
    void MostrarConfiguracoes(int Regime, int Detalhe, int Caracteristica);

private:
    void montaGrade();
    void atualizaGrade();
    QString& celula(int Linha, int Coluna) { return linhas_[Linha - 1][Coluna]; }

    TCustomConnection* conexao_;
    const TEstadoCadForne& estado_;
    IVisaoCadForne& cadastro_;
    IVisaoContatosFornecedor& contatos_;
    IVisaoLinhasFornecedor& linhasVisao_;
    std::function<QString()> nivelAcesso_;

    QStringList titulos_;
    QList<QStringList> linhas_;  // data rows: row 1 of the grid is linhas_[0]
    int linha_ = 1;
    int coluna_ = 0;
    bool duplicadoReportado_ = false;

    QList<int> codigosLinhas_;
    QList<QPair<QString, int>> caracteristicas_;
};
