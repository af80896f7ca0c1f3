/*
 * Prints one eye consultation on a single page and keeps the logged branch's logo that heads it.
 * DadosAdicionais gathers what the consultation row does not hold ready for print, from the
 * session, the manufacturers' table and the branch record; Desenhar then works from the row and
 * that companion alone, without touching the database. The companion therefore has to be filled
 * before drawing. LogoFilial and GravaLogoFilial both act on the branch logged in at the time of
 * the call.
 */
#include "registers/customers/impressao_oftalmologica.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/produto/tabelas/gruprod_dao.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two decimals with a comma and no thousands mark: -2.25 gives "-2,25", and a null or missing
// value gives "0,00".
QString impressaoOftNumero(const QVariant& Valor)
{
    return QString::number(Valor.toDouble(), 'f', 2).replace(u'.', u',');
}

}  // namespace

QString TImpressaoOftalmologica::TipoPrismaTexto(int Tipo)
{
    static const QStringList tipos = {u"NASAL"_s, u"TEMPORAL"_s, u"INFERIOR"_s, u"SUPERIOR"_s};
    // value() returns an empty string for an index outside 0 to 3, where operator[] would be
    // undefined.
    return tipos.value(Tipo);
}

TDadosAdicionaisOftalmologicos TImpressaoOftalmologica::DadosAdicionais(const QVariantMap& Consulta)
{
    TDadosAdicionaisOftalmologicos d;
    d.Imagem = LogoFilial();
    d.DataSistema = ValoresLogin().DataMovimento;
    d.Empresa = ValoresLogin().NomeFilial;
    TCadfabrDao fabricantes(conexao_);
    const QString longe = Consulta.value(u"LONGELENTESFABRIC"_s).toString().trimmed();
    // A blank code skips the lookup and leaves the name empty, so the row still prints with its
    // label alone.
    if (!longe.isEmpty())
        d.FabricLonge = fabricantes.RetornaDescricao(longe);
    const QString perto = Consulta.value(u"PERTOLENTESFABRIC"_s).toString().trimmed();
    if (!perto.isEmpty())
        d.FabricPerto = fabricantes.RetornaDescricao(perto);
    d.TipoPrisma = TipoPrismaTexto(Consulta.value(u"TIPOPRISMA"_s).toInt());
    d.Lod_BasePrisma = Consulta.value(u"LOD_BASEPRISMA"_s).toDouble();
    d.Loe_BasePrisma = Consulta.value(u"LOE_BASEPRISMA"_s).toDouble();
    d.Poe_BasePrisma = Consulta.value(u"POE_BASEPRISMA"_s).toDouble();
    d.Pod_BasePrisma = Consulta.value(u"POD_BASEPRISMA"_s).toDouble();
    return d;
}

int TImpressaoOftalmologica::Desenhar(QPagedPaintDevice& Dispositivo, const QVariantMap& Consulta,
                                      const TDadosAdicionaisOftalmologicos& Dados)
{
    QPainter p(&Dispositivo);
    const QRect area = p.viewport();
    // The page is a grid of 50 text lines whatever the device's resolution. The layout below uses
    // 30 of them: 5 for the heading, 5 for the patient block with its blank line, 8 for each of
    // the two visions and 4 at the end.
    const int linha = area.height() / 50;
    int y = 0;
    QImage logo;
    // A missing logo or one that cannot be decoded is simply left out; the heading text does not
    // move, as its position is fixed.
    if (!Dados.Imagem.isEmpty() && logo.loadFromData(Dados.Imagem)) {
        const QRect caixa(0, 0, area.width() / 5, linha * 4);
        p.drawImage(caixa, logo.scaled(caixa.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QFont fonte = p.font();
    fonte.setBold(true);
    p.setFont(fonte);
    // The text starts at a quarter of the width, past the logo box, which ends at a fifth.
    p.drawText(QRect(area.width() / 4, 0, area.width() * 3 / 4, linha * 2), Qt::AlignLeft | Qt::AlignVCenter,
               Dados.Empresa);
    p.drawText(QRect(area.width() / 4, linha * 2, area.width() * 3 / 4, linha * 2), Qt::AlignLeft | Qt::AlignVCenter,
               u"Consulta Oftalmológica"_s);
    fonte.setBold(false);
    p.setFont(fonte);
    p.drawText(QRect(0, 0, area.width(), linha), Qt::AlignRight, Dados.DataSistema);
    y = linha * 5;
    // Holds y by reference and moves it down one line per call, so the order of the calls is the
    // order on the page. Table cells share a line and bypass this helper, which is why y is
    // advanced by hand there.
    const auto texto = [&](const QString& Rotulo, const QString& Valor) {
        p.drawText(QRect(0, y, area.width(), linha), Qt::AlignLeft | Qt::AlignVCenter, Rotulo + u" "_s + Valor);
        y += linha;
    };
    texto(u"Data Consulta:"_s, Consulta.value(u"DATACONS"_s).toDate().toString(u"dd/MM/yyyy"_s));
    texto(u"Paciente:"_s, Consulta.value(u"PACIENTE"_s).toString());
    texto(u"Médico:"_s, Consulta.value(u"MEDICO"_s).toString());
    texto(u"Armação:"_s, Consulta.value(u"ARMACAO"_s).toString());
    y += linha;
    // Suffixes of the column names, in the order of the headings below. The headings have two more
    // entries, the blank one over the eye and the prism base, so measure c goes in column c + 1
    // and the base in column 6; a new measure shifts that 6 as well.
    const QStringList medidas = {u"ESF"_s, u"CIL"_s, u"EIXO"_s, u"DNP"_s, u"ALTCO"_s};
    const QStringList titulos = {u""_s, u"Esf."_s, u"Cil."_s, u"Eixo"_s, u"DNP"_s, u"Alt CO"_s, u"Base Prisma"_s};
    const int coluna = area.width() / static_cast<int>(titulos.size());
    for (const QString& visao : {u"LONGE"_s, u"PERTO"_s}) {
        const bool longe = visao == u"LONGE"_s;
        texto(longe ? u"Longe"_s : u"Perto"_s, QString());
        for (int c = 0; c < titulos.size(); ++c)
            p.drawText(QRect(c * coluna, y, coluna, linha), Qt::AlignCenter, titulos[c]);
        y += linha;
        for (const QString& olho : {u"OD"_s, u"OE"_s}) {
            p.drawText(QRect(0, y, coluna, linha), Qt::AlignCenter, olho);
            // The column name is put together from vision, eye and measure, as in "LONGE" + "OD" +
            // "ESF" = "LONGEODESF".
            for (int c = 0; c < medidas.size(); ++c)
                p.drawText(QRect((c + 1) * coluna, y, coluna, linha), Qt::AlignCenter,
                           impressaoOftNumero(Consulta.value(visao + olho + medidas[c])));
            // The prism bases do not follow that naming pattern, so they are picked from the
            // companion: near vision and "OE" gives Poe_BasePrisma.
            const double base = longe ? (olho == u"OD"_s ? Dados.Lod_BasePrisma : Dados.Loe_BasePrisma)
                                      : (olho == u"OD"_s ? Dados.Pod_BasePrisma : Dados.Poe_BasePrisma);
            p.drawText(QRect(6 * coluna, y, coluna, linha), Qt::AlignCenter, impressaoOftNumero(base));
            y += linha;
        }
        texto(u"Lentes:"_s, Consulta.value(visao + u"LENTES"_s).toString());
        texto(u"Cor:"_s, Consulta.value(visao + u"LENTESCOR"_s).toString());
        texto(u"Fabricante:"_s, longe ? Dados.FabricLonge : Dados.FabricPerto);
        y += linha;
    }
    texto(u"De:"_s,
          Consulta.value(u"PERTODE"_s).toString() + u"   Para: "_s + Consulta.value(u"PERTOPARA"_s).toString());
    texto(u"Entra:"_s,
          Consulta.value(u"PERTOENTRA"_s).toString() + u"   Sai: "_s + Consulta.value(u"PERTOSAI"_s).toString());
    texto(u"Prisma:"_s, impressaoOftNumero(Consulta.value(u"PRISMA"_s)) + u"   Tipo Prisma: "_s + Dados.TipoPrisma);
    texto(u"Observação:"_s, Consulta.value(u"OBSERVACAO"_s).toString());
    return 1;
}

QByteArray TImpressaoOftalmologica::LogoFilial()
{
    return TCadastroFiliaisDao(conexao_).LogoFilial(ValoresLogin().FilialLogada);
}

void TImpressaoOftalmologica::GravaLogoFilial(const QString& Arquivo)
{
    QFile arquivo(Arquivo);
    // Reading and converting come before the transaction, so a bad file raises before anything is
    // written.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(u"Não foi possível ler o arquivo "_s + Arquivo);
    QByteArray imagem = arquivo.readAll();
    // Just the last three characters decide: "logo.bmp" is stored byte for byte without being
    // decoded, while "logo.jpeg" ends in "PEG" and goes through the JPEG branch.
    if (Arquivo.right(3).toUpper() != u"BMP"_s) {
        // Read as a JPEG picture whatever its name says; stored as a bitmap.
        const QImage jpeg = QImage::fromData(imagem, "JPG");
        if (jpeg.isNull())
            throw Exception(u"O arquivo não é uma imagem JPEG: "_s + QFileInfo(Arquivo).fileName());
        // The picture is already decoded, so its source bytes can go. The buffer writes into this
        // same array, and emptying it keeps JPEG bytes from remaining behind the bitmap.
        imagem.clear();
        QBuffer saida(&imagem);
        saida.open(QIODevice::WriteOnly);
        if (!jpeg.save(&saida, "BMP"))
            throw Exception(u"Não foi possível converter a imagem."_s);
    }
    conexao_->ExecutarEmTransacao(
        [&] { TCadastroFiliaisDao(conexao_).GravaLogoFilial(ValoresLogin().FilialLogada, imagem); });
}
