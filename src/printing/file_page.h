#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

// The page file of a text report: every printed line under its page and
// line number, so chosen pages can be printed again later. Windows-1252
// text, lines ended by CR LF:
//   [Pag1 INICIO]
//   [Pag1,Lin1]=text of the line
//   ...
//   [Pag1 FIM]
// While the object is unavailable (opening or creating failed) every
// operation does nothing and reads return nothing.
class TFilePage {
public:
    TFilePage();
    ~TFilePage();
    TFilePage(const TFilePage&) = delete;
    TFilePage& operator=(const TFilePage&) = delete;

    void DefineNomeArquivo(const QString& Arquivo);
    const QString& NomeArquivo() const { return nome_; }
    void DefineIndisponivel(bool Flag);
    bool Indisponivel() const { return indisponivel_; }

    // Deletes an existing file of that name and creates it empty for writing.
    bool CriaArquivo();
    // Opens the file for reading from the start.
    bool AbreLeitura();

    void GravaLinha(int Pagina, int Linha, const QString& Texto);
    void GravaFimPagina();
    // End marker of the last page, flush, close.
    void Fecha();
    void ApagaArquivo();

    // The lines of a page, each followed by CR LF; false when the page's
    // start marker is not found.
    bool LePagina(int Pagina, QString& Texto);
    // Result of ProcuraLinha with the line key.
    int LeLinha(int Pagina, int& Linha, QString& Texto);
    // 0 found, 1 not found (the search may go on), 2 end of page or page
    // passed, 3 end of file inside the page. Formato is a printf-style key
    // with the page, or the page and the line ("[Pag%d,Lin%d]=").
    int ProcuraLinha(int Pagina, int& Linha, const QString& Formato, QString& Texto);

    int QuantidadePaginas();
    static bool ExtraiPagina(const QString& LinhaArquivo, int& Pagina);
    static bool ExtraiLinha(const QString& LinhaArquivo, int& Numero);

private:
    bool lerLinha(QString& linha);  // false at the end of the file
    void rebobinar();
    void escrever(const QString& linha);
    void escreverLinha(int pagina, int linha, const QString& texto);
    void entregar(bool tudo);

    QString nome_;
    bool indisponivel_ = false;
    int ultimaPagina_ = 0;
    int ultimaLinha_ = 0;
    std::unique_ptr<QFile> arquivo_;
    bool escrita_ = false;
    // Lines written but not yet handed to the file, in blocks of kBloco.
    static constexpr qsizetype kBloco = 64 * 1024;
    QByteArray pendente_;
};
