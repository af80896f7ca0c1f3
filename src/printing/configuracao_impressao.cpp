#include "printing/configuracao_impressao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/instalacao/info_maquina.h"
#include "core/sessao/valores_login.h"

namespace configImpressao {

bool EhLocal(const QString& ConfigLocal)
{
    const QString c = ConfigLocal.trimmed();
    return !c.isEmpty() && c != ConfigDefault;
}

QString SistemaAtual()
{
    const QString s = ValoresLogin().CodigoSistema;
    return s.isEmpty() ? QStringLiteral("KWF") : s;
}

QString NomeComputador()
{
    return TInfoMaquina::get()->NomeComputador().left(15);
}

const QList<ItemLista>& ModelosImpressora()
{
    static const QList<ItemLista> lista{
        {QStringLiteral("Impressora Padrão do Windows"), QString()},
        {QStringLiteral("Canon BJC4000"), QStringLiteral("pfCanonBJC4000")},
        {QStringLiteral("Família HP Deskjet 500"), QStringLiteral("pfDeskjet500")},
        {QStringLiteral("Família HP Deskjet 600"), QStringLiteral("pfDeskjet600")},
        {QStringLiteral("Emilia PS"), QStringLiteral("pfEmiliaPS")},
        {QStringLiteral("Epson 24 Agulhas"), QStringLiteral("pfEpson24pinos")},
        {QStringLiteral("Epson 9   Agulhas"), QStringLiteral("pfEpson9pinos")},
        {QStringLiteral("Epson Stylus C2"), QStringLiteral("pfEpsonStylusC2")},
        {QStringLiteral("Padrão IBM"), QStringLiteral("pfPadraoIBM")},
        {QStringLiteral("Rima"), QStringLiteral("pfRima")},
        {QStringLiteral("Bematech MP-4200 TH"), QStringLiteral("pfBematech")},
    };
    return lista;
}

const QList<ItemLista>& Portas()
{
    static const QList<ItemLista> lista = [] {
        QList<ItemLista> l{{QStringLiteral("Impressora Padrão do Windows"), QString()}};
        for (int i = 1; i <= 9; ++i)
            l.append({QStringLiteral("LPT%1").arg(i), QStringLiteral("LPT%1").arg(i)});
        for (int i = 1; i <= 4; ++i)
            l.append({QStringLiteral("COM%1").arg(i), QStringLiteral("COM%1").arg(i)});
        return l;
    }();
    return lista;
}

const QList<ItemLista>& Compressoes()
{
    static const QList<ItemLista> lista{
        {QStringLiteral("Compressão em 10    c/pol"), QString()},
        {QStringLiteral("Compressão em 12    c/pol"), QStringLiteral("pElite12")},
        {QStringLiteral("Compressão em 17,5 c/pol"), QStringLiteral("pCompr175")},
        {QStringLiteral("Compressão em 20    c/pol"), QStringLiteral("pCompr20")},
    };
    return lista;
}

}  // namespace configImpressao

namespace {

QString texto(TSQLQuery& q, const char* coluna)
{
    TField* f = q.FindField(QLatin1String(coluna));
    return f ? f->AsString() : QString();
}

int inteiro(TSQLQuery& q, const char* coluna)
{
    TField* f = q.FindField(QLatin1String(coluna));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

TLinhaRelatorP lerLinha(TSQLQuery& q)
{
    TLinhaRelatorP l;
    l.Sistema = texto(q, "SISTEMA");
    l.OpcaoMenu = texto(q, "OPCAOMENU");
    l.ConfigLocal = texto(q, "CONFIGLOCAL");
    l.TamanhoForm = inteiro(q, "TAMANHOFORM");
    l.LinhasCabecalho = inteiro(q, "LINHASCABECALHO");
    l.LinhasRodape = inteiro(q, "LINHASRODAPE");
    l.Porta = texto(q, "PORTA");
    l.Compressao = texto(q, "COMPRESSAO");
    l.Negrito = texto(q, "NEGRITO");
    l.Expandido = texto(q, "EXPANDIDO");
    l.XL_P = texto(q, "XL_P");
    l.Impressora = texto(q, "IMPRESSORA");
    l.EstiloWindows = texto(q, "ESTILOWINDOWS");
    l.Paisagem = texto(q, "PAISAGEM");
    l.TamFonteWin = inteiro(q, "TAMFONTEWIN");
    l.Zoom = inteiro(q, "ZOOM");
    l.NomeFonte = texto(q, "NOMEFONTE");
    l.EstiloFonte = texto(q, "ESTILOFONTE");
    return l;
}

void chave(TSQLQuery& q, const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal)
{
    q.ParamByName(QStringLiteral("SISTEMA")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("OPCAOMENU")).SetAsString(OpcaoMenu);
    q.ParamByName(QStringLiteral("CONFIGLOCAL")).SetAsString(ConfigLocal);
}

}  // namespace

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::Busca(const QString& Sistema, const QString& OpcaoMenu,
                                                               const QString& ConfigLocal)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM RELATORP WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU "
                              "AND CONFIGLOCAL = :CONFIGLOCAL");
    chave(q, Sistema, OpcaoMenu, ConfigLocal);
    q.Open();
    std::optional<TLinhaRelatorP> r;
    if (!q.IsEmpty())
        r = lerLinha(q);
    q.Close();
    return r;
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::BuscaLocalOuDefault(const QString& Sistema,
                                                                             const QString& OpcaoMenu,
                                                                             const QString& Computador)
{
    if (auto local = Busca(Sistema, OpcaoMenu, Computador))
        return local;
    return Busca(Sistema, OpcaoMenu, configImpressao::ConfigDefault);
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoDao::BuscaPadrao(const QString& Sistema, const QString& OpcaoMenu)
{
    std::optional<TLinhaRelatorP> r;
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT * FROM RLPADRAO WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU");
        q.ParamByName(QStringLiteral("SISTEMA")).SetAsString(Sistema);
        q.ParamByName(QStringLiteral("OPCAOMENU")).SetAsString(OpcaoMenu);
        q.Open();
        if (!q.IsEmpty())
            r = lerLinha(q);
        q.Close();
    }
    if (!r) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT FIRST 1 * FROM RLPADRAO");
        q.Open();
        if (!q.IsEmpty())
            r = lerLinha(q);
        q.Close();
    }
    return r;
}

void TConfiguracaoImpressaoDao::Grava(const TLinhaRelatorP& l)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "UPDATE OR INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, "
        "LINHASCABECALHO, LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, "
        "ESTILOWINDOWS, PAISAGEM) VALUES (:SISTEMA, :OPCAOMENU, :CONFIGLOCAL, 0, :TAMANHOFORM, "
        ":LINHASCABECALHO, :LINHASRODAPE, :PORTA, :COMPRESSAO, :NEGRITO, :EXPANDIDO, :XL_P, :IMPRESSORA, "
        ":ESTILOWINDOWS, :PAISAGEM) MATCHING (SISTEMA, OPCAOMENU, CONFIGLOCAL)");
    chave(q, l.Sistema, l.OpcaoMenu, l.ConfigLocal);
    q.ParamByName(QStringLiteral("TAMANHOFORM")).SetAsInteger(l.TamanhoForm);
    q.ParamByName(QStringLiteral("LINHASCABECALHO")).SetAsInteger(l.LinhasCabecalho);
    q.ParamByName(QStringLiteral("LINHASRODAPE")).SetAsInteger(l.LinhasRodape);
    q.ParamByName(QStringLiteral("PORTA")).SetAsString(l.Porta);
    q.ParamByName(QStringLiteral("COMPRESSAO")).SetAsString(l.Compressao);
    q.ParamByName(QStringLiteral("NEGRITO")).SetAsString(l.Negrito);
    q.ParamByName(QStringLiteral("EXPANDIDO")).SetAsString(l.Expandido);
    q.ParamByName(QStringLiteral("XL_P")).SetAsString(l.XL_P);
    q.ParamByName(QStringLiteral("IMPRESSORA")).SetAsString(l.Impressora);
    q.ParamByName(QStringLiteral("ESTILOWINDOWS")).SetAsString(l.EstiloWindows);
    q.ParamByName(QStringLiteral("PAISAGEM")).SetAsString(l.Paisagem);
    q.ExecSQL();
}

void TConfiguracaoImpressaoDao::Apaga(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM RELATORP WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU "
                              "AND CONFIGLOCAL = :CONFIGLOCAL");
    chave(q, Sistema, OpcaoMenu, ConfigLocal);
    q.ExecSQL();
}

void TConfiguracaoImpressaoDao::GravaFonteZoom(const QString& Sistema, const QString& OpcaoMenu,
                                               const QString& ConfigLocal, int Zoom, int TamFonte,
                                               const QString& EstiloFonte, const QString& NomeFonte)
{
    const bool existe = Busca(Sistema, OpcaoMenu, ConfigLocal).has_value();
    TSQLQuery q(conexao_);
    if (existe)
        q.SQL() << QStringLiteral(
            "UPDATE RELATORP SET TAMFONTEWIN = :TAMFONTEWIN, ZOOM = :ZOOM, NOMEFONTE = :NOMEFONTE, "
            "ESTILOFONTE = :ESTILOFONTE WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU "
            "AND CONFIGLOCAL = :CONFIGLOCAL");
    else
        q.SQL() << QStringLiteral(
            "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMFONTEWIN, ZOOM, "
            "NOMEFONTE, ESTILOFONTE) VALUES (:SISTEMA, :OPCAOMENU, :CONFIGLOCAL, 0, :TAMFONTEWIN, :ZOOM, "
            ":NOMEFONTE, :ESTILOFONTE)");
    chave(q, Sistema, OpcaoMenu, ConfigLocal);
    q.ParamByName(QStringLiteral("TAMFONTEWIN")).SetAsInteger(TamFonte);
    q.ParamByName(QStringLiteral("ZOOM")).SetAsInteger(Zoom);
    q.ParamByName(QStringLiteral("NOMEFONTE")).SetAsString(NomeFonte);
    q.ParamByName(QStringLiteral("ESTILOFONTE")).SetAsString(EstiloFonte);
    q.ExecSQL();
}
