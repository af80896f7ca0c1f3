/*
 * Turns the service orders, services and parts read from the database into three in-memory lists
 * for the grids. The rules in the namespace work out texts and totals from the rows read; the
 * constructor declares the fields, and the loaders append their values by position, so both orders
 * must match. Loading the orders puts the cursor on the first one, and the two item lists are then
 * filled for the order under the cursor. Amounts and dates stay raw in the fields and become text
 * only when a field is shown.
 */
#include "finance/history/ordens_servico_historico.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/rotinas_numero.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace regrasOSHistorico {

QString TextoStatusOS(int Status)
{
    // The position in this list is the status code, so an entry can't be moved or removed without
    // shifting the later ones: 7 is the expired quote and 11 the cancelled order that
    // StatusOcultos refers to.
    static const QStringList textos{
        u"Em Orçamento"_s,
        u"Aguardando aprovação orçamento"_s,
        u"Aguardando início"_s,
        u"Aguardando alocar mão de obra"_s,
        u"Em execução"_s,
        u"Paralizada"_s,
        u"Orçamento cancelado"_s,
        u"Orçamento com validade vencida"_s,
        u"Orçamento recusado"_s,
        u"O.S. Faturada"_s,
        u"O.S. Fechada (Aguardando faturamento)"_s,
        u"O.S. Cancelada"_s,
    };
    return textos.value(Status);
}

QList<int> StatusOcultos(bool ExibirCancelados, bool ExibirVencidos)
{
    // With both flags false the result is 11 and 7; with both true it is an empty list.
    QList<int> r;
    if (!ExibirCancelados)
        r << 11;
    if (!ExibirVencidos)
        r << 7;
    return r;
}

QList<int> StatusRequisicaoPecas(bool ExibirCancelados)
{
    return ExibirCancelados ? QList<int>{0, 1, 2, 3, 5} : QList<int>{0, 1, 2, 5};
}

double TotalServicos(const TOrdemServicoLida& Os)
{
    return Os.ValorServicoProprio + Os.ValorServicoTerceiro;
}

double ValorOs(const TOrdemServicoLida& Os)
{
    // Own services 100, third-party services 50, parts 80 and travel 20 with a discount of 30 give
    // 220.
    return Os.ValorServicoProprio + Os.ValorServicoTerceiro + Os.ValorPecas + Os.ValorDeslocamento -
           Os.ValorDesconto;
}

QString CodPedido(const TOrdemServicoLida& Os)
{
    // The trim serves only the blank test; the number itself is returned with whatever spaces it
    // has.
    return Os.CodPedido.trimmed().isEmpty() ? Os.CodOrc : Os.CodPedido;
}

double PrecoTotalServico(const TServicoOSLido& Servico)
{
    // A price of 120 per hour, a standard time of 30 minutes and a quantity of 2 give 120 / 60 x
    // 30 x 2 = 120. Any other billing code takes the plain product below.
    if (Servico.FaturarServicosPor == 1)
        return Servico.PrecoAlterado / 60 * Servico.TempoPadrao * Servico.Quantidade;
    return Servico.Quantidade * Servico.PrecoAlterado;
}

QString DescricaoServico(const TServicoOSLido& Servico)
{
    return Servico.Descricao.trimmed().isEmpty() ? Servico.DescricaoProduto : Servico.Descricao;
}

QString CodigoPeca(const TPecaOSLida& Peca)
{
    switch (Peca.ImprimirPecasOsCom) {
    case 0:
        return Peca.CodProd;
    case 1:
        return Peca.Referencia;
    case 2:
        return Peca.RefFabricante;
    default:
        return {};
    }
}

}  // namespace regrasOSHistorico

namespace {

const QString kFormatoValor = u"#,##0.00"_s;

void valor(TClientDataSet& Dados, const QString& Nome, const QString& Titulo)
{
    TCampoMemoria& c = Dados.AddField(Nome);
    c.DisplayLabel = Titulo;
    c.EditMask = kFormatoValor;
    // The mask is read from the field each time the text is asked for, so a later change of
    // EditMask takes effect. A null field shows as empty text, not as a zero amount.
    c.OnGetText = [](TCampoMemoria& Sender, QString& Text, bool) {
        Text = Sender.IsNull() ? QString() : formatarMascara(Sender.EditMask, Sender.AsFloat());
    };
}

// A number without a format of its own, with the decimal comma.
void numero(TClientDataSet& Dados, const QString& Nome, const QString& Titulo)
{
    TCampoMemoria& c = Dados.AddField(Nome);
    c.DisplayLabel = Titulo;
    // The mask allows up to six decimals and shows only those needed: 30 appears without decimals,
    // 2.5 with one.
    c.OnGetText = [](TCampoMemoria& Sender, QString& Text, bool) {
        Text = Sender.IsNull() ? QString() : formatarMascara(u"0.######"_s, Sender.AsFloat());
    };
}

void texto(TClientDataSet& Dados, const QString& Nome, const QString& Titulo)
{
    Dados.AddField(Nome).DisplayLabel = Titulo;
}

void data(TClientDataSet& Dados, const QString& Nome, const QString& Titulo)
{
    TCampoMemoria& c = Dados.AddField(Nome);
    c.DisplayLabel = Titulo;
    // A null value converts to an invalid date-time, so the validity test also covers empty
    // fields.
    c.OnGetText = [](TCampoMemoria& Sender, QString& Text, bool) {
        const QDateTime d = Sender.Value().toDateTime();
        Text = d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
    };
}

}  // namespace

TOrdensServicoHistorico::TOrdensServicoHistorico()
    : cabecalho_(std::make_unique<TClientDataSet>()),
      servicos_(std::make_unique<TClientDataSet>()), pecas_(std::make_unique<TClientDataSet>())
{
    TClientDataSet& c = *cabecalho_;
    texto(c, u"CodEmpresa"_s, u"Emp."_s);
    texto(c, u"IDOs_OSCabecalho"_s, u"Nro. O.S."_s);
    data(c, u"DataAberturaOs"_s, u"Dt. Abertura"_s);
    texto(c, u"StatusOs"_s, u"Status"_s);
    valor(c, u"ValorPecas"_s, u"Total Peças"_s);
    valor(c, u"TotalServicos"_s, u"Total Serviços"_s);
    valor(c, u"ValorDeslocamento"_s, u"Vlr. Deslocamento"_s);
    valor(c, u"ValorDesconto"_s, u"Vlr. Desconto"_s);
    valor(c, u"ValorOs"_s, u"Vlr. O.S."_s);
    texto(c, u"CodPedido"_s, u"Nro. Pedido"_s);
    // The list is opened without rows, so OsAtual can be asked before the first load and answers
    // 0.
    c.CreateDataSet();

    TClientDataSet& s = *servicos_;
    texto(s, u"CodProd"_s, u"Código"_s);
    texto(s, u"Descricao"_s, u"Descrição"_s);
    valor(s, u"Quantidade"_s, u"Qtde."_s);
    numero(s, u"TempoPadrao"_s, u"Tempo"_s);
    valor(s, u"PrecoAlterado"_s, u"Preço Unit."_s);
    valor(s, u"PrecoTotal"_s, u"Preço Total"_s);
    valor(s, u"ValorDesconto"_s, u"Vlr. Desconto"_s);
    valor(s, u"TotalLiquido"_s, u"Total"_s);
    s.CreateDataSet();

    TClientDataSet& p = *pecas_;
    texto(p, u"Codigo"_s, u"Código"_s);
    texto(p, u"Descricao"_s, u"Descrição"_s);
    valor(p, u"QtdeRequisitada"_s, u"Qtde."_s);
    valor(p, u"PrecoAlterado"_s, u"Preço Unit."_s);
    valor(p, u"PrecoTotal"_s, u"Preço Total"_s);
    valor(p, u"ValorDesconto"_s, u"Vlr. Desconto"_s);
    valor(p, u"TotalLiquido"_s, u"Total"_s);
    texto(p, u"IDOS_REQUISICAO"_s, u"IDOS_REQUISICAO"_s);
    p.CreateDataSet();
}

// Defined here because the header only forward-declares TClientDataSet, and unique_ptr needs the
// complete type to delete it.
TOrdensServicoHistorico::~TOrdensServicoHistorico() = default;

void TOrdensServicoHistorico::PCarregaOrdensServico(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& CodCliente, bool ExibirCancelados,
                                                    bool ExibirVencidos)
{
    // The orders are read before the list is touched, so if the query throws, the rows already
    // shown stay and the grids are not left disabled.
    const QList<TOrdemServicoLida> ordens = TConsultasHistoricoOS(Conexao).OrdensServico(
        CodEmpresa, CodCliente, regrasOSHistorico::StatusOcultos(ExibirCancelados, ExibirVencidos));
    TClientDataSet& c = *cabecalho_;
    c.DisableControls();
    // Closing and creating the data set again drops the old rows; the fields declared in the
    // constructor are used as they are.
    c.Close();
    c.CreateDataSet();
    for (const TOrdemServicoLida& os : ordens)
        c.AppendRecord({os.CodEmpresa, os.IdOsCabecalho, os.DataAberturaOs,
                        regrasOSHistorico::TextoStatusOS(os.StatusOs), os.ValorPecas,
                        regrasOSHistorico::TotalServicos(os), os.ValorDeslocamento, os.ValorDesconto,
                        regrasOSHistorico::ValorOs(os), regrasOSHistorico::CodPedido(os)});
    // The cursor has to be on the first order before the items load, because PCarregaItensOS takes
    // the order number from it.
    c.First();
    c.EnableControls();
    PCarregaItensOS(Conexao, ExibirCancelados);
}

int TOrdensServicoHistorico::OsAtual() const
{
    TClientDataSet& c = *cabecalho_;
    return c.IsEmpty() ? 0 : c.FieldByName(u"IDOs_OSCabecalho"_s).AsInteger();
}

void TOrdensServicoHistorico::PCarregaItensOS(TCustomConnection* Conexao, bool ExibirCancelados)
{
    // Without a current order the number is 0, and both loads still run, so the services and parts
    // of an earlier order don't stay on the page.
    const int os = OsAtual();
    PCarregaServicosOS(Conexao, os);
    PCarregaPecasOS(Conexao, os, ExibirCancelados);
}

void TOrdensServicoHistorico::PCarregaServicosOS(TCustomConnection* Conexao, int IdOsCabecalho)
{
    TClientDataSet& s = *servicos_;
    s.DisableControls();
    s.Close();
    s.CreateDataSet();
    for (const TServicoOSLido& l : TConsultasHistoricoOS(Conexao).ServicosOS(IdOsCabecalho)) {
        const double total = regrasOSHistorico::PrecoTotalServico(l);
        // The discount is taken once from the line total, not per unit: a total of 120 with a
        // discount of 20 leaves 100.
        s.AppendRecord({l.CodProd, regrasOSHistorico::DescricaoServico(l), l.Quantidade, l.TempoPadrao, l.PrecoAlterado,
                        total, l.ValorDesconto, total - l.ValorDesconto});
    }
    s.First();
    s.EnableControls();
}

void TOrdensServicoHistorico::PCarregaPecasOS(TCustomConnection* Conexao, int IdOsCabecalho, bool ExibirCancelados)
{
    TClientDataSet& p = *pecas_;
    p.DisableControls();
    p.Close();
    p.CreateDataSet();
    const QList<TPecaOSLida> pecas = TConsultasHistoricoOS(Conexao).PecasOS(
        IdOsCabecalho, regrasOSHistorico::StatusRequisicaoPecas(ExibirCancelados));
    for (const TPecaOSLida& l : pecas) {
        // Parts are priced by quantity alone, without the per-hour rule of PrecoTotalServico: 3 at
        // 40 with a discount of 15 give a total of 120 and a net of 105.
        const double total = l.PrecoAlterado * l.Quantidade;
        p.AppendRecord({regrasOSHistorico::CodigoPeca(l), l.Descricao, l.Quantidade, l.PrecoAlterado, total,
                        l.ValorDesconto, total - l.ValorDesconto, l.IdOsRequisicao});
    }
    p.First();
    p.EnableControls();
}
