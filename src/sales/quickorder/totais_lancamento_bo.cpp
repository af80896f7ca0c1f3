/*
 * Serves the day's totals screen around the listing itself: it settles who may open it, fills the
 * seller and payment-form lists, keeps the screen's choices in an INI section and prints a
 * finished report. The database methods work through DAOs on the connection they are given, while
 * options and printing are static and need no object. Imprimir runs no query, so the report must
 * be assembled beforehand. TUsuariosSomatoriaBO edits the permission that AcessoLiberado reads,
 * and both word their failures through Mensagem.
 */
#include "sales/quickorder/totais_lancamento_bo.h"

#include "access/usuarios/cadusua_dao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "params/financeiro/forpgto.h"
#include "printing/print_fast.h"

#include <QDir>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace lancaTotaisBODetalhe {

// The options file's keys of the check boxes, in the screen's order.
const char* const kChaves[] = {"Liquidados", "Cheques", "ChecaAusentes", "CaixaDia", "AutorizaDesc", "FiltraDtFatur"};

// The pointers follow kChaves position by position, so a new option needs its key and its field at
// the same index in both arrays. Indice is not checked here.
bool* campoDaChave(TOpcoesTotaisLancamento& O, int Indice)
{
    bool* campos[] = {&O.Liquidados, &O.Cheques, &O.ChecaAusentes, &O.CaixaDia, &O.AutorizaDesc, &O.FiltraDtFatur};
    return campos[Indice];
}

QString simNao(bool Sim) { return Sim ? u"S"_s : u"N"_s; }

}  // namespace lancaTotaisBODetalhe

using namespace lancaTotaisBODetalhe;

TTotaisLancamentoBO::TTotaisLancamentoBO(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Usuario)
    : conexao_(Conexao), filial_(CodEmpresa), usuario_(Usuario)
{
}

bool TTotaisLancamentoBO::AcessoLiberado()
{
    try {
        // Managers pass before the user register is read. For the others, an absent value and a
        // value other than 1 both refuse access.
        if (FUsuarioLogadoGerente(conexao_))
            return true;
        const std::optional<int> acesso = TCadusuaDao(conexao_).AcessoSomatoria(usuario_.trimmed());
        return acesso && *acesso == 1;
    } catch (const std::exception& E) {
        throw EMovanta(TUsuariosSomatoriaBO::Mensagem(u"Houve um problema ao consultar as permissões do usuário logado."_s, E));
    }
}

QList<QPair<QString, QString>> TTotaisLancamentoBO::Vendedores()
{
    QList<QPair<QString, QString>> lista;
    for (const auto& [codigo, nome] : TVendedorDaoImpl(conexao_).ListaPorCodigo())
        lista.append({codigo.trimmed(), nome.trimmed()});
    return lista;
}

std::optional<QString> TTotaisLancamentoBO::NomeVendedor(const QString& Codigo)
{
    // Padding lets "12" find seller "0012". An invalid QVariant means no such seller, which
    // differs from a seller with a blank name.
    const QVariant nome = TVendedorDaoImpl(conexao_).NomeVendedor(FStrZero(Codigo.trimmed(), 4));
    if (!nome.isValid())
        return std::nullopt;
    return nome.toString().trimmed();
}

QStringList TTotaisLancamentoBO::FormasPagamento()
{
    QStringList formas;
    for (const auto& [codigo, descricao] : TForpgtoDao(conexao_).ListaPorDescricao())
        formas << codigo.trimmed() + u" - "_s + descricao.trimmed();
    return formas;
}

// Depends on the process's current folder at the moment of the call, so a change of folder between
// loading and saving switches files.
QString TTotaisLancamentoBO::ArquivoOpcoes() { return QDir::current().filePath(u"Trevalon.ini"_s); }

TOpcoesTotaisLancamento TTotaisLancamentoBO::CarregarOpcoes(const QString& Arquivo, const QString& Secao)
{
    QSettings ini(Arquivo, QSettings::IniFormat);
    ini.beginGroup(Secao);
    TOpcoesTotaisLancamento o;
    for (int i = 0; i < int(std::size(kChaves)); ++i)
        *campoDaChave(o, i) = ini.value(QString::fromLatin1(kChaves[i]), u"N"_s).toString() == u"S"_s;
    o.SalvarFiltros = ini.value(u"SalvarFiltros"_s, u"N"_s).toString() == u"S"_s;
    // Saved text such as "01/02/" ends in a slash; skipping empty parts keeps a blank third code
    // out of the list.
    for (const QString& c : ini.value(u"CkFormasPgto"_s).toString().split(u'/', Qt::SkipEmptyParts))
        o.FormasPgto << c;
    return o;
}

void TTotaisLancamentoBO::SalvarOpcoes(const QString& Arquivo, const QString& Secao, const TOpcoesTotaisLancamento& Opcoes)
{
    QSettings ini(Arquivo, QSettings::IniFormat);
    ini.beginGroup(Secao);
    // With SalvarFiltros off, option keys written earlier stay in the file and CarregarOpcoes
    // still returns them; SalvarFiltros is what tells the two cases apart.
    if (Opcoes.SalvarFiltros) {
        TOpcoesTotaisLancamento copia = Opcoes;
        for (int i = 0; i < int(std::size(kChaves)); ++i)
            ini.setValue(QString::fromLatin1(kChaves[i]), simNao(*campoDaChave(copia, i)));
        QString formas;
        // Two characters are kept, so "01" and "01 - X" both become "01/", the form CarregarOpcoes
        // splits.
        for (const QString& c : Opcoes.FormasPgto)
            formas += c.left(2) + u"/"_s;
        ini.setValue(u"CkFormasPgto"_s, formas);
    }
    ini.setValue(u"SalvarFiltros"_s, simNao(Opcoes.SalvarFiltros));
    ini.endGroup();
    // Forces the write now; left to the destructor, a failure would come too late for the status
    // check.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw EMovanta(u"Não foi possível gravar o arquivo "_s + Arquivo + u"."_s);
}

void TTotaisLancamentoBO::Imprimir(TPrintFast& Motor, const TRelatorioTotaisLancamento& Relatorio,
                                   const TFiltrosTotaisLancamento& Filtros, const QString& ColunasCabecalho)
{
    const QString periodo = u"Período: "_s + Filtros.DataIni + u" a "_s + Filtros.DataFim;
    THeaderData& cabecalho = Motor.HeaderData();
    // Lines under a page header call ImprimeCabecalho before they are printed; parts without one
    // turn the page here, once LineNumber passes QtLines.
    const auto linhas = [&Motor](const QStringList& Linhas, bool ComCabecalho) {
        for (const QString& l : Linhas) {
            if (ComCabecalho)
                Motor.ImprimeCabecalho();
            else if (Motor.LineNumber > Motor.QtLines)
                Motor.NovaPagina();
            Motor.ImprimeTexto(QString(), l, 0, true);
        }
    };

    Motor.PageHeader = true;
    Motor.PageWidth = 159;
    cabecalho.Title1 = u"Totais do Lançamento"_s;
    cabecalho.Title2 = periodo;
    cabecalho.Left2 = Filtros.NomeEmpresa;
    cabecalho.Left3 = Filtros.TituloSistema;
    cabecalho.Left4 = Relatorio.Usuario.isEmpty() ? QString() : u"Usuario: "_s + Relatorio.Usuario;
    cabecalho.ColHeader1 = ColunasCabecalho + u",0"_s;
    linhas(Relatorio.Principal, true);

    for (const TSecaoTotaisLancamento& s : Relatorio.Secoes) {
        // The part starts on a page of its own.
        Motor.PageHeader = false;
        // PageHeader is off during this page turn because the header data still holds the previous
        // part's titles; the part's own setting comes after it.
        Motor.NovaPagina();
        Motor.PageHeader = s.CabecalhoPagina;
        Motor.PageWidth = s.LarguraPagina;
        cabecalho.Title1 = s.Titulo1;
        cabecalho.Title2 = periodo;
        cabecalho.Left2 = Filtros.NomeEmpresa;
        cabecalho.Left3 = Filtros.TituloSistema;
        // The user's name belongs to the main part's header and would otherwise carry over.
        cabecalho.Left4.clear();
        cabecalho.ColHeader1 = s.Cabecalho.isEmpty() ? QString() : s.Cabecalho + u",0"_s;
        linhas(s.Linhas, s.CabecalhoPagina);
    }
    Motor.NovaPagina();
    Motor.FinalizaImpressao();
}

QString TUsuariosSomatoriaBO::Mensagem(const QString& Prefixo, const std::exception& Erro)
{
    const auto* m = dynamic_cast<const EMovanta*>(&Erro);
    return Prefixo + u"\r"_s + MensagemDe(Erro) + u"\r"_s +
           (m ? QString::fromLatin1(m->ClassName()) : u"Exception"_s);
}

QList<QPair<QString, bool>> TUsuariosSomatoriaBO::CarregarUsuarios(TSQLConnection* Conexao)
{
    try {
        QList<QPair<QString, bool>> usuarios;
        for (const auto& [usuario, acesso] : TCadusuaDao(Conexao).UsuariosSomatoria())
            usuarios.append({usuario.trimmed(), acesso == 1});
        return usuarios;
    } catch (const std::exception& E) {
        // Receives E besides the new text. No value is returned after this call, so it must not
        // come back.
        db::RelancarComMensagem(Mensagem(u"Houve um problema ao listar os usuários dessa filial."_s, E), E);
    }
}

void TUsuariosSomatoriaBO::GravarUsuarios(TSQLConnection* Conexao, const QList<QPair<QString, bool>>& Usuarios)
{
    try {
        // One statement for every user.
        TCadusuaDao usuarios(Conexao);
        // Unticked users are written too, as 0, which is how a permission is withdrawn. The first
        // failure ends the loop before the remaining users.
        for (const auto& [usuario, marcado] : Usuarios)
            usuarios.AtualizaAcessoSomatoria(usuario, marcado ? 1 : 0);
    } catch (const std::exception& E) {
        db::RelancarComMensagem(Mensagem(u"Houve um problema ao gravar os usuários autorizados a acessar a somatória."_s, E), E);
    }
}
