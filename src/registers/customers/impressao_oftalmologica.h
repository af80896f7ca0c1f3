#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QPagedPaintDevice;
class TCustomConnection;

// What the optical print shows beside the consultation's own row: the
// manufacturers' names, the prism type in words, the logged branch's name
// and logo, the session's movement date and the four prism bases.
struct TDadosAdicionaisOftalmologicos {
    QString FabricLonge;
    QString FabricPerto;
    QString TipoPrisma;
    QString Empresa;
    QByteArray Imagem;
    QString DataSistema;
    double Lod_BasePrisma = 0;
    double Loe_BasePrisma = 0;
    double Poe_BasePrisma = 0;
    double Pod_BasePrisma = 0;
};

// The print of one eye consultation and the branch logo it carries, without
// the window: the companion data, the drawn page, and the logo read and
// replaced on FILIAIS of the logged branch, on the connection given (not
// owned).
class TImpressaoOftalmologica {
public:
    explicit TImpressaoOftalmologica(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // "NASAL", "TEMPORAL", "INFERIOR", "SUPERIOR" for 0 to 3; empty otherwise.
    static QString TipoPrismaTexto(int Tipo);

    // The companion of a consultation row (columns in upper case).
    TDadosAdicionaisOftalmologicos DadosAdicionais(const QVariantMap& Consulta);

    // The consultation and its companion drawn on one page; the pages drawn.
    static int Desenhar(QPagedPaintDevice& Dispositivo, const QVariantMap& Consulta,
                        const TDadosAdicionaisOftalmologicos& Dados);

    // The logged branch's logo; empty when it has none.
    QByteArray LogoFilial();
    // The logo replaced by the picture of that file in one transaction: a
    // "BMP" file (by the last three characters of its name) as it is, any
    // other read as a JPEG picture and stored as a bitmap. Raises, leaving
    // the stored logo as it was, when the file cannot be read or decoded or
    // the write fails.
    void GravaLogoFilial(const QString& Arquivo);

private:
    TCustomConnection* conexao_;
};
