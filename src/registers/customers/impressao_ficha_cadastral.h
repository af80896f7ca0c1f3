#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantHash>

class IImpressaoDesenhada;
class QPagedPaintDevice;
class TCustomConnection;

// A piece of the sheet's printout: a text (or a line across, when Linha)
// in millimetres from the printable area's top left corner.
struct TElementoFicha {
    QRectF Area;
    QString Texto;
    bool Negrito = false;
    bool Sublinhado = false;
    bool Centralizado = false;
    // Broken into lines inside Area.
    bool Quebra = false;
    bool Linha = false;
};

// The printout of a registration sheet for the customer to sign: A4
// portrait, 10 mm margins, Times New Roman, one page per sheet of the
// customer with the CPF/CNPJ typed, with the company, the user, the
// customer's dates, the data, the declaration and the references.
class TImpressaoFichaCadastral {
public:
    // What the screen shows and the printout takes as it is.
    struct TTelefones {
        QString Telefone;
        QString Celular;
        QString TelefoneEmp;
    };

    TImpressaoFichaCadastral(TCustomConnection* Conexao, IImpressaoDesenhada& Saida);

    // Previews (Visualizar) or prints at once; nothing when no sheet.
    void PImprimeFicha(const QString& CodCliente, const QString& CgcCpf, const TTelefones& Telefones,
                       bool Visualizar);

    // The pages of the rows: the header and the detail band of each.
    static QList<QList<TElementoFicha>> Paginas(const QList<QVariantHash>& Linhas, const TTelefones& Telefones,
                                                const QString& Empresa, const QString& Usuario);
    // Draws the pages on the device; the number of pages drawn.
    static int Desenhar(QPagedPaintDevice& Dispositivo, const QList<QList<TElementoFicha>>& Paginas);

    static const QString& Declaracao();

private:
    TCustomConnection* conexao_;
    IImpressaoDesenhada& saida_;
};
