/*
 * Runs the search window for sellers, customers or professionals. The first filtrar reads the rows
 * of the kind into linhas_ through abrir, and later ones work in memory: each change of the text
 * rebuilds filtradas_ from linhas_, and mostrar sends it to the grid. The grid's row numbers are
 * therefore positions in filtradas_, which is what tomarLinha relies on when OK or Enter takes a
 * row. Closing the form drops the rows, so the next showing reads them again.
 */
#include "sales/exchanges/pesquisa_partes.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/texto/formato_br.h"
#include "sales/exchanges/consultas_trocas_consultas.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The columns of each kind in the grid's order.
QStringList pesquisaPartesColunas(int Tipo)
{
    // The position of a name here is the column number that GridConsultaTitleClick receives, so
    // both lists must keep the order of the titles mostrar sends.
    if (Tipo == tipoPesquisaPartes::Clientes)
        return {u"CODIGO"_s, u"NOME"_s,     u"NOMEFANTASIA"_s, u"ENDERECO"_s, u"BAIRRO"_s,
                u"CIDADE"_s, u"ESTADO"_s,   u"CEP"_s,          u"CGCCPF"_s,   u"INSCEST"_s,
                u"CONTATO"_s, u"TELEFONE"_s, u"EMAIL"_s};
    return {u"CODIGO"_s, u"NOME"_s,  u"ENDERECO"_s, u"BAIRRO"_s, u"CIDADE"_s,  u"ESTADO"_s,
            u"CEP"_s,    u"TELEFONE"_s, u"EMAIL"_s, u"CGCCPF"_s, u"INSCEST"_s, u"COMISSAO"_s};
}

QString pesquisaPartesTituloColuna(const QString& Coluna)
{
    static const QHash<QString, QString> titulos{
        {u"CODIGO"_s, u"Codigo"_s},   {u"NOME"_s, u"Nome"_s},         {u"NOMEFANTASIA"_s, u"NomeFantasia"_s},
        {u"ENDERECO"_s, u"Endereco"_s}, {u"BAIRRO"_s, u"Bairro"_s},     {u"CIDADE"_s, u"Cidade"_s},
        {u"ESTADO"_s, u"Estado"_s},   {u"CEP"_s, u"CEP"_s},           {u"TELEFONE"_s, u"Telefone"_s},
        {u"EMAIL"_s, u"Email"_s},     {u"CGCCPF"_s, u"CgcCpf"_s},     {u"INSCEST"_s, u"InscEst"_s},
        {u"CONTATO"_s, u"Contato"_s}, {u"COMISSAO"_s, u"Comissao"_s}};
    // A column without an entry is shown under its own field name.
    return titulos.value(Coluna, Coluna);
}

// Null gives an empty cell, so a commission that was never filled in does not read as zero.
QString pesquisaPartesTexto(const QVariantHash& Linha, const QString& Coluna)
{
    const QVariant v = Linha.value(Coluna);
    if (v.isNull() || !v.isValid())
        return {};
    if (Coluna == u"COMISSAO"_s)
        return formatoBR::numero(v.toDouble(), 2);
    return v.toString().trimmed();
}

constexpr int pesquisaPartesEnter = 13;
constexpr int pesquisaPartesBaixo = 40;

}  // namespace

// One matching column is enough. The raw field value is tested, not the formatted cell, and a
// column missing from the row counts as empty text.
bool TFiltroPartes::Aceita(const QVariantHash& Linha) const
{
    if (Texto.isEmpty())
        return true;
    return std::any_of(Colunas.cbegin(), Colunas.cend(), [&](const QString& c) {
        return Linha.value(c).toString().contains(Texto, Qt::CaseInsensitive);
    });
}

TMotorPesquisaPartes::TMotorPesquisaPartes(IVisaoPesquisaPartes& Visao, TCustomConnection* Conexao,
                                           const QString& CodEmpresa, int Tipo)
    : v_(Visao), conexao_(Conexao), codEmpresa_(CodEmpresa), tipo_(Tipo), colunas_(pesquisaPartesColunas(Tipo))
{
}

TCondicaoSQL TMotorPesquisaPartes::FQryConsulta(int Tipo, const QString& CodEmpresa)
{
    return TConsultasTrocasConsultas::Partes(Tipo, CodEmpresa);
}

TFiltroPartes TMotorPesquisaPartes::FFiltroConsulta(const QString& Texto, int Tipo)
{
    TFiltroPartes f;
    f.Texto = Texto;
    // CONTATO and COMISSAO are shown in the grid but not searched.
    f.Colunas = QStringList{u"CODIGO"_s, u"NOME"_s,   u"ENDERECO"_s, u"BAIRRO"_s,   u"CIDADE"_s,  u"ESTADO"_s,
                            u"CEP"_s,    u"CGCCPF"_s, u"INSCEST"_s,  u"TELEFONE"_s, u"EMAIL"_s};
    if (Tipo == tipoPesquisaPartes::Clientes)
        f.Colunas << u"NOMEFANTASIA"_s;
    return f;
}

QString TMotorPesquisaPartes::Titulo(int Tipo)
{
    switch (Tipo) {
    case tipoPesquisaPartes::Vendedores:
        return u"Pesquisa de"_s + u" vendedores"_s;
    case tipoPesquisaPartes::Clientes:
        return u"Pesquisa de"_s + u" clientes"_s;
    default:
        return u"Pesquisa de"_s + u" profissionais"_s;
    }
}

// The guard keeps filtrar from querying the database on each keystroke; FormClose resets it.
void TMotorPesquisaPartes::abrir()
{
    if (aberta_)
        return;
    linhas_ = TConsultasTrocasConsultas::Linhas(conexao_, FQryConsulta(tipo_, codEmpresa_));
    aberta_ = true;
}

void TMotorPesquisaPartes::filtrar()
{
    abrir();
    const TFiltroPartes filtro = FFiltroConsulta(v_.Texto(u"EdConsulta"_s), tipo_);
    filtradas_.clear();
    for (const QVariantHash& l : std::as_const(linhas_))
        if (filtro.Aceita(l))
            filtradas_ << l;
    // The first row becomes current, or -1 when nothing passed the filter.
    mostrar(filtradas_.isEmpty() ? -1 : 0);
}

void TMotorPesquisaPartes::mostrar(int Atual)
{
    QStringList titulos;
    for (const QString& c : std::as_const(colunas_))
        titulos << pesquisaPartesTituloColuna(c);
    QList<QStringList> linhas;
    for (const QVariantHash& l : std::as_const(filtradas_)) {
        QStringList celulas;
        for (const QString& c : std::as_const(colunas_))
            celulas << pesquisaPartesTexto(l, c);
        linhas << celulas;
    }
    v_.MostrarLinhas(titulos, linhas, Atual);
}

void TMotorPesquisaPartes::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(Titulo(tipo_));
    filtrar();
}

// The code, name and commission taken are left alone, so the caller can still read them after the
// window has closed.
void TMotorPesquisaPartes::FormClose()
{
    aberta_ = false;
    linhas_.clear();
    filtradas_.clear();
}

void TMotorPesquisaPartes::EdConsultaChange()
{
    filtrar();
}

bool TMotorPesquisaPartes::EdConsultaKeyDown(int Tecla)
{
    // This applies only while the list is not open; once it is, typing alone refreshes it.
    if (Tecla == pesquisaPartesEnter && v_.Texto(u"EdConsulta"_s).trimmed().isEmpty() && !aberta_) {
        filtrar();
        return true;
    }
    if (Tecla == pesquisaPartesBaixo && aberta_) {
        v_.Focar(u"GridConsulta"_s);
        return true;
    }
    return false;
}

bool TMotorPesquisaPartes::GridConsultaKeyDown(int Tecla)
{
    if (Tecla != pesquisaPartesEnter)
        return false;
    tomarLinha();
    v_.Fechar(true);
    return true;
}

// Orders filtradas_ only, so the next change of the text brings back the order in which the rows
// were read.
void TMotorPesquisaPartes::GridConsultaTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= colunas_.size())
        return;
    const QString c = colunas_[Coluna];
    const bool numero = c == u"COMISSAO"_s;
    // The sort is stable: clicking NOME and then CIDADE leaves the names in order within each
    // city. The commission is compared as a number, because as text 10 would come before 9.
    std::stable_sort(filtradas_.begin(), filtradas_.end(), [&](const QVariantHash& a, const QVariantHash& b) {
        if (numero)
            return a.value(c).toDouble() < b.value(c).toDouble();
        return a.value(c).toString().trimmed().compare(b.value(c).toString().trimmed(), Qt::CaseInsensitive) < 0;
    });
    mostrar(filtradas_.isEmpty() ? -1 : 0);
}

// Without a valid current row the values taken before stay as they are. The commission is filled
// for sellers only and remains 0 for the other kinds.
void TMotorPesquisaPartes::tomarLinha()
{
    const int atual = v_.LinhaAtual();
    if (atual < 0 || atual >= filtradas_.size())
        return;
    const QVariantHash& l = filtradas_[atual];
    codigo_ = l.value(u"CODIGO"_s).toString().trimmed();
    nome_ = l.value(u"NOME"_s).toString().trimmed();
    if (tipo_ == tipoPesquisaPartes::Vendedores)
        comissao_ = l.value(u"COMISSAO"_s).toDouble();
}

// With no row listed the window stays open and the focus returns to the search text.
void TMotorPesquisaPartes::btnOkClick()
{
    if (filtradas_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe algum parâmetro na pesquisa."_s);
        v_.Focar(u"EdConsulta"_s);
        return;
    }
    tomarLinha();
    v_.Fechar(true);
}

void TMotorPesquisaPartes::btnCancelarClick()
{
    v_.Fechar(false);
}
